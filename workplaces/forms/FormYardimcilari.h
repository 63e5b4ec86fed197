// What the one-student forms share: choosing the student in the student picker and the keys
// that walk the form's boxes.
#pragma once

#include "core/documents/BelgePenceresi.h"

#include <QHash>
#include <QObject>
#include <QString>

class QDateEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace nuvri {

// The student picker's name in the window registry.
QString OgrenciSeciciAdi();
// "Öğrenci Seçimi": enabled only when the picker is registered.
void OgrenciSeciciDugmesiniAyarla(QPushButton* dugme);
// Shows the picker modally over `ust`; the chosen student's number (trimmed), or empty.
QString OgrenciSeciciyleSec(QWidget* ust);

// The frame of a one-student form: the heading, the number box TXT_OGRENCI_NO with its picker
// button CMD_SEC (Enter in the box or a choice in the picker looks the student up), the date
// box TXT_TARIH holding today, and "&Liste Al" (CMD_YAZDIR) beside the exit.
class OgrenciFormPenceresi : public BelgePenceresi {
    Q_OBJECT
public:
    // "Öğrenci Seçimi".
    void OgrenciSec();

protected:
    OgrenciFormPenceresi(const QString& ad, const QString& baslik, QWidget* ust);

    // A text box of that name.
    QLineEdit* kutu(const char* ad);
    // The buttons row at the bottom; call last. Tab walks the number box, the picker button,
    // then `kutular` in order, then the buttons.
    void dugmeleriEkle(const QList<QWidget*>& kutular);
    virtual void ogrenciyiBul() = 0;
    virtual void yazdir() = 0;

    QVBoxLayout* m_ana = nullptr;
    QLineEdit* m_no = nullptr;
    QDateEdit* m_tarih = nullptr;
    QPushButton* m_sec = nullptr;
};

// A box that takes digits (and the characters of `ekler`) and Backspace: Enter is dropped
// quietly, any other character with a beep; the moving and editing keys stay the box's.
class RakamSuzgeci : public QObject {
public:
    explicit RakamSuzgeci(QString ekler, QObject* ust) : QObject(ust), m_ekler(std::move(ekler)) {}

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QString m_ekler;
};

// Enter or Down on a box moves the focus to its next box, Up to its previous one.
class TusZinciri : public QObject {
public:
    explicit TusZinciri(QObject* ust) : QObject(ust) {}
    // Enter and Down on `kimden` go to `kime`.
    void ileri(QWidget* kimden, QWidget* kime);
    // Up on `kimden` goes to `kime`.
    void geri(QWidget* kimden, QWidget* kime);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void izle(QWidget* w);
    QHash<QObject*, QWidget*> m_ileri;
    QHash<QObject*, QWidget*> m_geri;
};

} // namespace nuvri
