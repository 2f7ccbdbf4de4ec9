#ifndef ARVEL_SLOTCALLBACK_H
#define ARVEL_SLOTCALLBACK_H

#include <jni.h>
#include <QDateTime>
#include <QItemSelection>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QVector>
#include <vector>

#include "runtime/handles.h"
#include "runtime/jniguards.h"

class QListWidgetItem;
class QTreeWidgetItem;

namespace Java { namespace Arvel {

// Reports the Qt signals connected to its widgetSignal slots to Java, with the identifier Java
// chose for it as the type. A child of the object it serves: it goes when that object goes.
class SlotCallback : public QObject
{
    Q_OBJECT
public:
    SlotCallback(JNIEnv* env, jobject peer, QObject* parent, const int& signalId);
    ~SlotCallback() override;

    bool callJava(const int& value1, const int& value2, const int& value3, const int& value4,
                  const int& value5, jstring text);

    // After a new parent: Java hears the handler's signals under that parent's handle.
    void reparented();

    // The handler was connected to the sender's destroyed(). A sender that Java deleted
    // while Qt still runs inside it tells its handlers now (announceDestroyed), as its
    // destruction would; their connections go, so that the destruction itself tells nobody.
    static void watchDestroyed(const QObject* sender, SlotCallback* handler);
    static void announceDestroyed(QObject* sender);

    // The handlers whose calls into Java run now tell the deliveries their senders: what Java
    // deletes inside one of them may still be running Qt code.
    static void markRunning();

public slots:
    void widgetSignal();
    void widgetSignal(int aInt);
    void widgetSignal(int aInt1, int aInt2);
    void widgetSignal(int aInt1, int aInt2, int aInt3);
    void widgetSignal(int aInt1, int aInt2, int aInt3, int aInt4);
    void widgetSignal(int aInt1, int aInt2, int aInt3, int aInt4, int aInt5);
    void widgetSignal(bool aBoolean);
    void widgetSignal(const QPoint& aPoint);
    void widgetSignal(const QString& aString);
    void widgetSignal(const QUrl& aString);
    void widgetSignal(const QItemSelection& aSelected, const QItemSelection& aDeSelected);
    void widgetSignal(QListWidgetItem* aItem);
    void widgetSignal(const QDateTime& aDateTime);
    void widgetSignal(QSystemTrayIcon::ActivationReason);
    void widgetSignal(QTreeWidgetItem* aItem, int aColumn);
    void widgetSignal(QTreeWidgetItem* aItem);
    void widgetSignal(const QModelIndex& index);

private:
    struct Running {
        SlotCallback* handler;
        int level;
    };
    static std::vector<Running>& running();
    bool mayCall() const;
    bool mayCallFor(const QObject* from, bool destroyedSignal) const;
    bool servesLiveObject() const;
    bool tellJava(const int& value1, const int& value2, const int& value3, const int& value4,
                  const int& value5, jstring text);
    void send(const int& value1, const int& value2 = 0, const int& value3 = 0,
              const int& value4 = 0, const int& value5 = 0) noexcept;
    void sendText(const QString& text) noexcept;

    JNIEnv* env;
    GlobalRef<> peer;
    jmethodID peerMethod = nullptr;
    int signalId;
    // Taken at construction: Java hears the parent's destroyed() with the parent's own handle,
    // although the handle table has dropped the parent by the time that signal reaches here.
    jint parentHandle = 0;
    QVector<const QObject*> destroyedSenders;   // where watchDestroyed recorded this handler
};

}} // namespace Java::Arvel

#endif
