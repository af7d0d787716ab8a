#pragma once

// What a student does in a text box, step by step, for the tables of the window tests: a standard
// editing command (its keys are the platform's, looked up only when the step is taken, once the
// application runs), a key with its modifiers, or characters typed.

#include <QKeySequence>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <variant>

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

} // namespace marovin::test
