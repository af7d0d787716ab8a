#pragma once

// What a student does in a text box, step by step, for the tables of the window tests: a standard
// editing command (its keys are the platform's, looked up only when the step is taken, once the
// application runs), a key with its modifiers, or characters typed.

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <variant>
#include <vector>

namespace marovin::test {

struct EditStep {
    EditStep(QKeySequence::StandardKey command) : step(command) {}
    EditStep(Qt::Key key) : step(QKeyCombination(key)) {}
    EditStep(QKeyCombination key) : step(key) {}
    EditStep(const char* typed) : step(typed) {}

    void On(QLineEdit* box) const {
        if (const auto* command = std::get_if<QKeySequence::StandardKey>(&step)) {
            QTest::keySequence(box, QKeySequence(*command));
        } else if (const auto* key = std::get_if<QKeyCombination>(&step)) {
            QTest::keySequence(box, QKeySequence(*key));
        } else {
            QTest::keyClicks(box, QString::fromLatin1(std::get<const char*>(step)));
        }
    }

    std::variant<QKeySequence::StandardKey, QKeyCombination, const char*> step;
};

// Sets a box to where a case starts (its text, then a selection of `length` characters from
// `from`, or the caret at `from`, and the clipboard), then takes the steps.
inline void EditFrom(QLineEdit* box, const char* text, int from, int length, const char* clipboard,
                     const std::vector<EditStep>& steps) {
    box->setText(QString::fromLatin1(text));
    if (length > 0) {
        box->setSelection(from, length);
    } else {
        box->setCursorPosition(from);
    }
    QGuiApplication::clipboard()->setText(QString::fromLatin1(clipboard));
    for (const EditStep& step : steps) {
        step.On(box);
    }
}

} // namespace marovin::test
