// Keeps a QListWidget showing a ListBox of the controls: items, check boxes, current line.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "app/Controls.h"

namespace zemal::qt {

class ListMirror {
  public:
    ListMirror(QListWidget* list, bool checkable) : list_(list), checkable_(checkable) {}

    void show(const ListBox& box);

    // What a screen reader hears for an item: Qt 6.4 loses the check state on its way to AT-SPI,
    // so the state is also said in words.
    static QString accessibleText(const std::string& item, bool checked);

  private:
    void showChecks(const ListBox& box);

    QListWidget* list_;
    bool checkable_;
    std::vector<std::string> shownItems_;
    std::vector<bool> shownChecked_;
};

}  // namespace zemal::qt
