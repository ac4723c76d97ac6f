// Check box whose text wraps over several lines.
#pragma once

#include <QCheckBox>
#include <QLabel>

class QHBoxLayout;

namespace Corvane {

// The label that shows a CheckBoxWrapped's text; reports clicks. GUI thread only.
class CheckBoxWrappedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CheckBoxWrappedLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    explicit CheckBoxWrappedLabel(const QString &text, QWidget *parent = nullptr,
                                  Qt::WindowFlags flags = {});
    ~CheckBoxWrappedLabel() override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A QCheckBox that draws only its indicator; its text lives in a word-wrapping label
// laid over it, and clicking the text toggles the box. GUI thread only.
class CheckBoxWrapped : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBoxWrapped(QWidget *parent = nullptr);
    explicit CheckBoxWrapped(const QString &text, QWidget *parent = nullptr);
    ~CheckBoxWrapped() override;

    bool isWordWrap() const;
    void setWordWrap(bool on);
    QString text() const;
    void setText(const QString &text);
    QSize sizeHint() const override;

public slots:
    void labelIsClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void init();

    int m_spacing = 5;
    QHBoxLayout *m_layout = nullptr;
    CheckBoxWrappedLabel *m_label = nullptr;
};

} // namespace Corvane
