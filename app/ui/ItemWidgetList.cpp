// A list of entries that may be drawn by widgets of their own.
#include "ui/ItemWidgetList.h"

ItemWidgetList::ItemWidgetList(QWidget *parent)
    : QListWidget(parent)
{
}

ItemWidgetList::~ItemWidgetList() = default;

void ItemWidgetList::pressEntry(int row)
{
    const QModelIndex index = model()->index(row, 0);
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEnabled))
        return;
    setCurrentIndex(index);
    emit pressed(index);
    emit clicked(index);
}
