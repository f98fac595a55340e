/*
 * Mirrors a ListBox onto a QListWidget. show rebuilds the rows only when the item texts differ
 * from those last shown or the row count has drifted. For a check list, showChecks then sets each
 * row's tick and spoken text. Last, show moves the current row.
 */
#include "ui/qt/ListMirror.h"

#include "ui/qt/TextBridge.h"

namespace zemal::qt {

QString ListMirror::accessibleText(const std::string& item, bool checked) {
    return toQString(item) + (checked ? QStringLiteral(", coché") : QStringLiteral(", non coché"));
}

void ListMirror::show(const ListBox& box) {
    list_->setVisible(box.visible);
    // A rebuild clears shownChecked_, and new rows carry no accessible text, so showChecks redoes
    // every row after a rebuild.
    if (box.items != shownItems_ || list_->count() != static_cast<int>(box.items.size())) {
        list_->clear();
        for (const std::string& text : box.items) {
            auto* item = new QListWidgetItem(toQString(text), list_);
            if (checkable_) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
        shownItems_ = box.items;
        shownChecked_.clear();
    }
    if (checkable_) showChecks(box);
    if (list_->currentRow() != box.current) list_->setCurrentRow(box.current);
}

void ListMirror::showChecks(const ListBox& box) {
    shownChecked_.resize(box.items.size(), false);
    for (size_t i = 0; i < box.items.size(); ++i) {
        // When a box has fewer checked flags than items, the rows past the end show unticked.
        const bool checked = i < box.checked.size() && box.checked[i];
        QListWidgetItem* item = list_->item(static_cast<int>(i));
        const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
        // A row is skipped only when its tick, its spoken text and the remembered state all match,
        // so an unchanged list sends nothing to a screen reader.
        if (item->checkState() == state && item->data(Qt::AccessibleTextRole).isValid() &&
            shownChecked_[i] == checked)
            continue;
        item->setCheckState(state);
        item->setData(Qt::AccessibleTextRole, accessibleText(box.items[i], checked));
        shownChecked_[i] = checked;
    }
}

}  // namespace zemal::qt
