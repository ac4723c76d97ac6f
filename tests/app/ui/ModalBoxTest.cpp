// Boxes run in loops of their own over a page that may be deleted while they wait: the run says
// whether what the caller stands on is still there, and each box is destroyed exactly once.
#include "ui/ModalBox.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace {

// Counts its destructions: a second one would be a double free, which the sanitizer reports too.
class CountedBox : public QDialog
{
public:
    explicit CountedBox(QWidget *parent, int *destroyed)
        : QDialog(parent)
        , m_destroyed(destroyed)
    {
    }
    ~CountedBox() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};

// What a test deletes or answers from inside the box's loop.
struct Scene
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<QWidget> page = new QWidget(window.get());
    QPointer<QObject> section = new QObject(page);
};

std::optional<int> asOptional(const ModalAnswer &answer)
{
    if (answer.gone()) {
        EXPECT_FALSE(answer.accepted()) << "an answer that went reads as accepted";
        return std::nullopt;
    }
    EXPECT_EQ(answer.endedWith(answer.result()), true);
    return answer.result();
}

} // namespace

TEST(ModalBox, AnswersWhetherWhatTheCallerStandsOnIsStillThere)
{
    struct Case
    {
        const char *what;
        bool boxOnPage; // else on the window, which stays
        // Runs inside the box's loop.
        std::function<void(Scene &, QDialog *)> meanwhile;
        std::optional<int> answer;
    };
    const Case cases[] = {
        { "answered", true, [](Scene &, QDialog *box) { box->done(7); }, 7 },
        { "page deleted, and the box with it", true,
            [](Scene &scene, QDialog *) { delete scene.page.data(); }, std::nullopt },
        { "page deleted later, as a device's removal does", true,
            [](Scene &scene, QDialog *) { scene.page->deleteLater(); }, std::nullopt },
        { "what the caller stands on deleted, the box answered", false,
            [](Scene &scene, QDialog *box) {
                delete scene.section.data();
                box->done(3);
            },
            std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        int destroyed = 0;
        std::optional<int> answer = -1;
        {
            ModalBox<CountedBox> box(
                c.boxOnPage ? scene.page.data() : scene.window.get(), &destroyed);
            QTimer::singleShot(0, [&] { c.meanwhile(scene, box.get()); });
            answer = asOptional(box.exec(scene.section));
        }
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(destroyed, 1) << "the box was destroyed " << destroyed << " times";
    }
}

TEST(ModalBox, KeptBoxGoesWithItsPageUnderItsRun)
{
    Scene scene;
    int destroyed = 0;
    auto *kept = new CountedBox(scene.page, &destroyed);
    QTimer::singleShot(0, [&] { scene.page->deleteLater(); });
    EXPECT_TRUE(runModal(kept, scene.section).gone());
    EXPECT_EQ(destroyed, 1);

    // Run again and answered, it stays with its page.
    Scene again;
    auto *box = new CountedBox(again.page, &destroyed);
    QTimer::singleShot(0, box, [box] { box->done(1); });
    const ModalAnswer answer = runModal(box, again.section);
    EXPECT_FALSE(answer.gone());
    EXPECT_TRUE(answer.accepted());
    EXPECT_EQ(answer.result(), QDialog::Accepted);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(box->parent(), again.page.data());
}

// The answer cannot be misread: it is no truth value and no result code, and a run names what it
// stands on.
template <class Box>
concept RunsStandingOnNothing = requires(Box *box)
{
    runModal(box, nullptr);
};
template <class Box>
concept ExecsStandingOnNothing = requires(ModalBox<Box> &box)
{
    box.exec(nullptr);
};
template <class Box>
concept ExecsStandingOnAnOwner = requires(ModalBox<Box> &box, QObject *owner)
{
    box.exec(owner).gone();
};
static_assert(!std::is_constructible_v<bool, ModalAnswer>);
static_assert(!std::is_convertible_v<ModalAnswer, int>);
static_assert(!std::equality_comparable_with<ModalAnswer, int>);
static_assert(!RunsStandingOnNothing<QDialog>);
static_assert(!ExecsStandingOnNothing<QDialog>);
static_assert(ExecsStandingOnAnOwner<QDialog>);
