// A list whose entries may be drawn by widgets of their own (QListWidget::setItemWidget).
#pragma once

#include <QListWidget>

// Thread-bound (GUI thread). Toolkit lists tell a screen reader only of their entries' own
// texts: an entry drawn by a widget is announced empty and the widget's buttons are out of
// reach. Once AccessibleNames is installed, a screen reader finds each entry of this list as a
// list item named by what it shows (its text, else the texts of its widget's labels, read at
// the time it asks) with the widget's controls inside it, and pressing an entry does what a
// click on it does.
class ItemWidgetList : public QListWidget
{
    Q_OBJECT

public:
    explicit ItemWidgetList(QWidget *parent = nullptr);
    ~ItemWidgetList() override;

    // Acts as a click on the entry in `row`: makes it current and reports the click.
    void pressEntry(int row);
};
