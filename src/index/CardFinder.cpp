/*
 * Matches cards of an untrusted index to the rebuilt one through two tables built once: line text
 * to every position holding it, and card number to its first position.
 */
#include "index/CardFinder.h"

namespace zemal {

CardFinder::CardFinder(const std::vector<IndexLine>& rebuilt) : rebuilt_(rebuilt) {
    byText_.reserve(rebuilt.size());
    byNumber_.reserve(rebuilt.size());
    for (size_t i = 1; i < rebuilt.size(); ++i) {
        const IndexLine& line = rebuilt[i];
        // The text keys point into rebuilt_'s strings, so those must not change while the finder
        // lives.
        byText_[line.text].push_back(static_cast<int>(i));
        byNumber_.try_emplace(line.cardNumber, static_cast<int>(i));
    }
}

int CardFinder::find(const IndexLine& old) const {
    const auto numbered = byNumber_.find(old.cardNumber);
    if (numbered != byNumber_.end() && rebuilt_[size_t(numbered->second)].text == old.text)
        return numbered->second;
    if (const auto same = byText_.find(old.text); same != byText_.end()) {
        int best = same->second.front();
        int bestScore = -1;
        for (int pos : same->second) {
            const IndexLine& line = rebuilt_[size_t(pos)];
            const int score = (line.cardNumber == old.cardNumber ? 2 : 0) +
                              (line.positionInFile == old.positionInFile ? 1 : 0);
            if (score > bestScore) best = pos, bestScore = score;
        }
        return best;
    }
    // When no line has the text, the number alone decides: its position, or 0 when it is unknown.
    return numbered == byNumber_.end() ? 0 : numbered->second;
}

}  // namespace zemal
