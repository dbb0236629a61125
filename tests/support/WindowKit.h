#pragma once
// What window tests share: the messages the windows show, recorded instead of boxed, and
// controls found by their objectName.
#include "services/MessageService.h"
#include "services/WindowRegistry.h"

#include <QApplication>
#include <QWidget>

#include <QObject>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

// Records every message shown while it lives; the real box comes back when it goes.
class MessageRecorder {
public:
    struct Message {
        QString text;
        QString title;
        vuvovo::MessageIcon icon;
    };

    MessageRecorder() {
        vuvovo::setMessageHandler(
            [this](QWidget*, const QString& text, const QString& title, vuvovo::MessageIcon icon) {
                messages.push_back({text, title, icon});
            });
    }
    ~MessageRecorder() { vuvovo::setMessageHandler({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList texts() const {
        QStringList out;
        for (const Message& m : messages)
            out << m.text;
        return out;
    }
    QStringList titles() const {
        QStringList out;
        for (const Message& m : messages)
            out << m.title;
        return out;
    }
    void clear() { messages.clear(); }

    std::vector<Message> messages;
};

// The child of `parent` with this objectName; a test failure (and nullptr) when there is none.
template <class T = QWidget> T* child(const QObject* parent, const QString& name) {
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    EXPECT_TRUE(found) << "no " << name.toStdString();
    return found;
}
template <class T = QWidget> T* child(const QObject* parent, const char* name) {
    return child<T>(parent, QString::fromLatin1(name));
}

// The shown window whose objectName is `id` (a form's name), or nullptr.
inline QWidget* shownWindow(const QString& id) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == id && w->isVisible()) return w;
    return nullptr;
}

// Every window a user can open once the program has started: the tool windows, the options,
// the unit converter and the matrix calculator.
inline QStringList everyWindowId() {
    QStringList ids;
    for (const QString& id : vuvovo::registeredWindowIds())
        if (vuvovo::canCreateWindow(id)) ids << id;
    ids << QStringLiteral("FormOptionen") << QStringLiteral("FormUnits")
        << QStringLiteral("FormMatrize");
    return ids;
}
