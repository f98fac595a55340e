/*
 * Builds the CardPlans of the restructuring commands, and applyPlan follows one to turn a card's
 * old values into its new ones. Each builder starts from keepAll, the plan that keeps every field
 * in place, then deletes, swaps, merges or inserts sources. A field number out of range leaves the
 * plan as kept for a delete or a swap, is dropped from a merge, and is clamped for an added field.
 */
#include "store/CardPlan.h"

#include <algorithm>

namespace zemal {

namespace {

CardPlan keepAll(int fieldCount) {
    CardPlan plan;
    for (int n = 1; n <= fieldCount; ++n) plan.push_back({{n}, {}, true});
    return plan;
}

}  // namespace

CardPlan effaceChampFiche(int fieldCount, int k) {
    CardPlan plan = keepAll(fieldCount);
    // A k outside 1..fieldCount returns every field kept.
    if (k >= 1 && k <= fieldCount) plan.erase(plan.begin() + (k - 1));
    return plan;
}

CardPlan PermutationFiche(int fieldCount, int a, int b) {
    CardPlan plan = keepAll(fieldCount);
    if (a >= 1 && b >= 1 && a <= fieldCount && b <= fieldCount)
        std::swap(plan[size_t(a - 1)], plan[size_t(b - 1)]);
    return plan;
}

// Chosen numbers outside the field list are passed over.
CardPlan FusionFiche(int fieldCount, const std::vector<int>& chosen, bool multiLine) {
    std::vector<int> merged;
    for (const int f : chosen)
        if (f >= 1 && f <= fieldCount) merged.push_back(f);
    if (merged.empty()) return keepAll(fieldCount);
    CardPlan plan;
    for (int n = 1; n <= fieldCount; ++n) {
        // The merged source takes the place where its first chosen field stands in field order.
        // For example, chosen {3,1} on 4 fields gives [{2},{3,1},{4}].
        if (n == merged.front()) {
            plan.push_back({merged, {}, multiLine});
        } else if (std::find(merged.begin(), merged.end(), n) == merged.end()) {
            plan.push_back({{n}, {}, true});
        }
    }
    return plan;
}

CardPlan AjoutChampFiche(int fieldCount, int position, const std::string& value) {
    CardPlan plan = keepAll(fieldCount);
    // A position of 0 or less puts the new field first, and one past fieldCount+1 appends it.
    const int at = std::clamp(position, 1, fieldCount + 1);
    plan.insert(plan.begin() + (at - 1), NewFieldSource{{}, value, true});
    return plan;
}

std::vector<std::string> applyPlan(const CardPlan& plan, const std::vector<std::string>& values) {
    // A field number beyond the card's values reads as empty. A card holding fewer values than the
    // plan expects still gets a full result.
    const auto valueOf = [&values](int n) -> const std::string& {
        static const std::string kNone;
        return n >= 1 && n <= static_cast<int>(values.size()) ? values[size_t(n - 1)] : kNone;
    };
    std::vector<std::string> result;
    result.reserve(plan.size());
    for (const NewFieldSource& source : plan) {
        // An empty `from` marks an added field, which takes the same value in every card.
        if (source.from.empty()) {
            result.push_back(source.value);
            continue;
        }
        std::string value = valueOf(source.from.front());
        for (size_t i = 1; i < source.from.size(); ++i)
            value.append(source.joinLines ? "\r\n" : " ").append(valueOf(source.from[i]));
        result.push_back(std::move(value));
    }
    return result;
}

}  // namespace zemal
