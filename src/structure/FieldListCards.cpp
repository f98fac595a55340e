/*
 * The value given to the cards for a field added to a base.
 */
#include "structure/FieldListCards.h"

#include "store/FieldTypes.h"

namespace zemal {

std::string initialValueOfNewField(const FieldDef& field, const DateTime& now) {
    return field.isSecondary() ? "1" : InitChamp(field, now);
}

}  // namespace zemal
