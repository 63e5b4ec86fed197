// The test double's contract: what it records and how it answers. Other libraries' tests rely on
// it.
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace nuvri::ui {
namespace {

// Leaves title and icon at their defaults, for tests that look only at how buttons and default
// button lead to an answer.
Answer messageBoxOn(ScriptedDialogs& d, Buttons buttons, int defaultButton)
{
    Message m;
    m.text = QStringLiteral("Devam edilsin mi?");
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return d.message(m);
}

TEST(ScriptedDialogs, RecordsEveryMessageAndAnswersFromTheQueue)
{
    ScriptedDialogs d;
    d.queueAnswer(Answer::No);
    Message m;
    m.text = QStringLiteral("Bilgileriniz kayıt edilsin mi?");
    m.title = QStringLiteral("Uyarı");
    m.buttons = Buttons::YesNoCancel;
    m.icon = Icon::Question;
    m.defaultButton = 3;

    EXPECT_EQ(d.message(m), Answer::No);
    ASSERT_EQ(d.messages().size(), 1);
    const auto& r = d.lastMessage();
    EXPECT_EQ(r.message.text, m.text);
    EXPECT_EQ(r.message.title, m.title);
    EXPECT_EQ(r.message.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(r.message.icon, Icon::Question);
    EXPECT_EQ(r.message.defaultButton, 3);
    // `scripted` tells that the answer came from the queue, and `answerOffered` that the box had
    // such a button: No is one of YesNoCancel's three.
    EXPECT_TRUE(r.scripted);
    EXPECT_TRUE(r.answerOffered);
    EXPECT_EQ(d.pendingAnswers(), 0);
    EXPECT_EQ(d.calls(), QStringList{QStringLiteral("message: Uyarı")});
}

TEST(ScriptedDialogs, EmptyQueueAnswersTheDefaultButtonAndSaysSo)
{
    struct Case {
        Buttons buttons;
        int defaultButton;
        Answer expected;
    };
    // The default button counts from 1 in caption order, so 2 on AbortRetryIgnore is Retry. A
    // number with no button, 3 on YesNo or 0 on OkCancel, falls back to the first.
    const Case cases[] = {
        {Buttons::Ok, 1, Answer::Ok},
        {Buttons::OkCancel, 2, Answer::Cancel},
        {Buttons::YesNo, 1, Answer::Yes},
        {Buttons::YesNo, 2, Answer::No},
        {Buttons::YesNoCancel, 3, Answer::Cancel},
        {Buttons::RetryCancel, 1, Answer::Retry},
        {Buttons::AbortRetryIgnore, 2, Answer::Retry},
        {Buttons::AbortRetryIgnore, 3, Answer::Ignore},
        {Buttons::YesNo, 3, Answer::Yes},  // no third button: the first one
        {Buttons::OkCancel, 0, Answer::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultButton);
        // A new double for each case keeps unscriptedAnswers() at exactly 1.
        ScriptedDialogs d;
        const Answer a = messageBoxOn(d, c.buttons, c.defaultButton);
        EXPECT_EQ(a, c.expected);
        EXPECT_FALSE(d.lastMessage().scripted);
        EXPECT_EQ(d.unscriptedAnswers(), 1);
    }
}

TEST(ScriptedDialogs, FlagsAQueuedAnswerTheBoxDoesNotOffer)
{
    ScriptedDialogs d;
    d.queueAnswer(Answer::Yes);
    // The queued answer is returned even though OkCancel has no Yes; only the flag reveals the
    // mismatch, so a test has to check it.
    EXPECT_EQ(messageBoxOn(d, Buttons::OkCancel, 1), Answer::Yes);
    EXPECT_FALSE(d.lastMessage().answerOffered);
}

TEST(ScriptedDialogs, InstalledThroughTheSeamAndRestored)
{
    Dialogs* before = &dialogs();
    ScriptedDialogs d;
    {
        ScopedDialogs use(d);
        EXPECT_EQ(&dialogs(), &d);
        d.queueAnswer(Answer::Cancel);
        // The free function goes through dialogs(), so it takes its answer from the queue of `d`.
        EXPECT_EQ(messageBox(QStringLiteral("Silinsin mi?"), Buttons::OkCancel, Icon::Warning,
                             QStringLiteral("Dikkat")),
                  Answer::Cancel);
    }
    EXPECT_EQ(&dialogs(), before);
    // The record belongs to `d` and stays readable after it is no longer installed.
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.lastMessage().message.icon, Icon::Warning);
}

TEST(ScriptedDialogs, InputAndFileDialogsAnswerFromTheirQueues)
{
    ScriptedDialogs d;
    d.queueInput(QStringLiteral("Şükrü"));
    // The cancel waits in the same queue as the texts, so it answers the second input() and not
    // the first.
    d.queueInputCancel();
    d.queueOpenFile(QStringLiteral("/tmp/a.mdb"));
    d.queueFolder(QStringLiteral("/tmp/yedek"));

    QString value = QStringLiteral("eski");
    EXPECT_TRUE(d.input(QStringLiteral("Adı"), QString(), value));
    EXPECT_EQ(value, QStringLiteral("Şükrü"));
    EXPECT_FALSE(d.input(QStringLiteral("Adı"), QString(), value));
    EXPECT_EQ(value, QStringLiteral("Şükrü"));  // a cancel leaves the value alone
    EXPECT_FALSE(d.input(QStringLiteral("Adı"), QString(), value));  // empty queue = cancel

    EXPECT_EQ(d.openFile(QStringLiteral("Aç"), QString(), QString()), QStringLiteral("/tmp/a.mdb"));
    // The one queued file is used up, so this call behaves as a cancel and returns an empty
    // string.
    EXPECT_EQ(d.openFile(QStringLiteral("Aç"), QString(), QString()), QString());
    EXPECT_EQ(d.saveFile(QStringLiteral("Kaydet"), QString(), QString()), QString());
    EXPECT_EQ(d.folder(QStringLiteral("Klasör"), QString()), QStringLiteral("/tmp/yedek"));
    // Three inputs, two openFile, one saveFile and one folder make seven: cancelled calls are
    // logged too. Index 3 is the first call after the inputs.
    EXPECT_EQ(d.calls().size(), 7);
    EXPECT_EQ(d.calls().at(3), QStringLiteral("openFile: Aç"));
}

TEST(ScriptedDialogs, BusyNestsAndResetClosesEveryLevel)
{
    ScriptedDialogs d;
    ScopedDialogs use(d);
    {
        BusyCursor outer;
        {
            BusyCursor inner;
            EXPECT_EQ(d.busyDepth(), 2);
        }
        EXPECT_EQ(d.busyDepth(), 1);
        // Raises the depth to 2 again without a guard, so the reset has to clear a level that no
        // destructor would end.
        d.beginBusy();
        dialogs().resetBusy();
        EXPECT_EQ(d.busyDepth(), 0);
    }  // the outer guard ends after the reset: no negative depth
    EXPECT_EQ(d.busyDepth(), 0);
    // The peak survives both the reset and the guards' ends; depth 2 was reached twice, never 3.
    EXPECT_EQ(d.maxBusyDepth(), 2);
}

TEST(ScriptedDialogs, RecordsTheProgressWindow)
{
    ScriptedDialogs d;
    d.showProgress(QStringLiteral("Lütfen bekleyiniz"), 10);
    d.setProgress(3);
    // The text is recorded with its step, while progressCaption() keeps what showProgress() was
    // given.
    d.setProgress(7, QStringLiteral("Öğrenciler"));
    EXPECT_TRUE(d.progressVisible());
    EXPECT_EQ(d.progressCaption(), QStringLiteral("Lütfen bekleyiniz"));
    EXPECT_EQ(d.progressMaximum(), 10);
    ASSERT_EQ(d.progressSteps().size(), 2);
    EXPECT_EQ(d.progressSteps().at(1).value, 7);
    EXPECT_EQ(d.progressSteps().at(1).text, QStringLiteral("Öğrenciler"));
    d.hideProgress();
    EXPECT_FALSE(d.progressVisible());
}

TEST(ScriptedDialogs, StopsTheRunsItIsToldToAtTheirStep)
{
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    // Each outer run takes one entry. The 3 stops the first run at its third step: first, inner,
    // then first again. The -1 lets the second go on until stopRun(), and the third finds no entry
    // and is not stopped.
    d.queueRunStop(3);
    d.queueRunStop(-1);
    {
        LongRun first(QStringLiteral("Birinci"), 10);
        EXPECT_TRUE(first.progress(1));
        {
            // A run inside the run is part of it: it counts towards the step, and is not recorded.
            LongRun inner(QStringLiteral("İç"), 4);
            EXPECT_TRUE(inner.progress(1));
        }
        EXPECT_FALSE(first.progress(2, QStringLiteral("Öğrenci 12")));
        EXPECT_TRUE(first.stopped());
    }
    EXPECT_EQ(d.runCaption(), QStringLiteral("Birinci"));
    EXPECT_EQ(d.runTotal(), 10);
    // Two steps, because the inner run's step counted towards the stop but was not recorded. This
    // is checked before the second run starts.
    ASSERT_EQ(d.runSteps().size(), 2);
    EXPECT_EQ(d.runSteps().at(1).text, QStringLiteral("Öğrenci 12"));
    {
        LongRun second(QStringLiteral("İkinci"), 0, false);
        for (int i = 1; i <= 20; ++i)
            EXPECT_TRUE(second.progress(i));
        EXPECT_FALSE(d.runWindow());
        // The frame's button.
        d.stopRun();
        EXPECT_FALSE(second.progress(21));
    }
    {
        LongRun third(QStringLiteral("Üçüncü"), 5);
        EXPECT_TRUE(third.progress(5));
    }
    // The inner run is not counted as a started one either.
    EXPECT_EQ(d.runsStarted(), 3);
    EXPECT_FALSE(d.runActive());
}

}  // namespace
}  // namespace nuvri::ui
