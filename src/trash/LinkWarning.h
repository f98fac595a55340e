// Before a card is destroyed for good, the other bases of the default storage folder that may
// hold links to it: a definition file that mentions the base's file name may describe a
// secondary field linked to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zemal {

// The file name of the first definition file (extension "def", any letter case) of `folder`, in
// listing order, other than the base's own definition file name, with a line that holds the
// base's file name (letter case aside); nothing when none does. A file that cannot be read is
// passed over.
std::optional<std::string> definitionMentioningBase(std::string_view folder,
                                                    std::string_view basePath);

}  // namespace zemal
