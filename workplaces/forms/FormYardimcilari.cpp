// The student picker and the key chains of the one-student forms.
#include "workplaces/forms/FormYardimcilari.h"

#include "core/pickers/OgrenciSecimi.h"
#include "core/startup/PencereKaydi.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace nuvri {

// Gives the one-student forms their shared frame, student picking and keyboard handling. The
// picker window is created by name from the registry and hands its choice back through the shared
// seciliOgrenci() record; OgrenciSec puts that number in the box and starts the form's own
// ogrenciyiBul. A form's constructor places its boxes in m_ana and then calls dugmeleriEkle once
// they all exist. Two event filters work on single boxes: one limits what can be typed, the other
// turns Enter and the arrow keys into focus moves.
QString OgrenciSeciciAdi()
{
    return QStringLiteral("ogrenci_Listesi_Formu");
}

void OgrenciSeciciDugmesiniAyarla(QPushButton* dugme)
{
    dugme->setEnabled(PencereKayitliMi(OgrenciSeciciAdi()));
}

QString OgrenciSeciciyleSec(QWidget* ust)
{
    // The record outlives the picker, so it is emptied first; otherwise closing the picker without
    // a choice could return the student picked the time before.
    seciliOgrenci().temizle();
    std::unique_ptr<QWidget> secici(PencereOlustur(OgrenciSeciciAdi(), ust));
    // The cast gives null for a missing window as well as for one that is no dialog; then nothing
    // is shown and the cleared record yields an empty result.
    if (auto* d = qobject_cast<QDialog*>(secici.get()))
        d->exec();
    secici.reset();
    return seciliOgrenci().secildi() ? seciliOgrenci().gSeciliOgrNo.trimmed() : QString();
}

OgrenciFormPenceresi::OgrenciFormPenceresi(const QString& ad, const QString& baslik, QWidget* ust)
    : BelgePenceresi(ad, ust)
{
    setWindowTitle(baslik);
    m_ana = new QVBoxLayout(this);
    m_ana->addWidget(baslikEtiketi(baslik));
    m_no = kutu("TXT_OGRENCI_NO");
    m_tarih = new QDateEdit(QDate::currentDate(), this);
    m_tarih->setObjectName(QStringLiteral("TXT_TARIH"));
    m_tarih->setCalendarPopup(true);
    m_tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_sec = dugme(QStringLiteral("CMD_SEC"), QStringLiteral("Öğrenci Seçimi"));
    // In a dialog, Enter in a line edit also presses an auto-default button; with this off, Enter
    // in the number box does not open the picker.
    m_sec->setAutoDefault(false);
    OgrenciSeciciDugmesiniAyarla(m_sec);
    connect(m_no, &QLineEdit::returnPressed, this, [this] { ogrenciyiBul(); });
    connect(m_sec, &QPushButton::clicked, this, &OgrenciFormPenceresi::OgrenciSec);
}

QLineEdit* OgrenciFormPenceresi::kutu(const char* ad)
{
    auto* k = new QLineEdit(this);
    k->setObjectName(QString::fromLatin1(ad));
    return k;
}

void OgrenciFormPenceresi::dugmeleriEkle(const QList<QWidget*>& kutular)
{
    auto* alt = new QHBoxLayout;
    QPushButton* yazdirDugmesi = dugme(QStringLiteral("CMD_YAZDIR"), QStringLiteral("&Liste Al"));
    alt->addStretch();
    alt->addWidget(yazdirDugmesi);
    alt->addWidget(cikisDugmesi(QStringLiteral("CMD_CIKIS")));
    m_ana->addLayout(alt);
    connect(yazdirDugmesi, &QPushButton::clicked, this, [this] { yazdir(); });
    QList<QWidget*> sira{m_no, m_sec};
    // The exit button is found by its object name, which works because addLayout above has already
    // made it a child of this window. With two boxes in `kutular` the list holds six widgets and
    // the loop links five pairs.
    sira << kutular << yazdirDugmesi << findChild<QPushButton*>(QStringLiteral("CMD_CIKIS"));
    for (int i = 0; i + 1 < sira.size(); ++i)
        setTabOrder(sira.at(i), sira.at(i + 1));
}

void OgrenciFormPenceresi::OgrenciSec()
{
    const QString no = OgrenciSeciciyleSec(this);
    if (no.isEmpty())
        return;
    m_no->setText(no);
    ogrenciyiBul();
}

bool RakamSuzgeci::eventFilter(QObject*, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(olay);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return true;
    const QString metin = k->text();
    // Arrow keys carry no text and Backspace carries an unprintable character, so both pass on to
    // the box, as do Ctrl and Alt shortcuts.
    if (metin.isEmpty() || !metin.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (metin.size() == 1 && (metin.at(0).isDigit() || m_ekler.contains(metin.at(0))))
        return false;
    QApplication::beep();
    return true;
}

void TusZinciri::izle(QWidget* w)
{
    // Must run before the caller's insert: once the box is in either table it counts as watched,
    // and the filter would not be installed.
    if (!m_ileri.contains(w) && !m_geri.contains(w))
        w->installEventFilter(this);
}

void TusZinciri::ileri(QWidget* kimden, QWidget* kime)
{
    izle(kimden);
    m_ileri.insert(kimden, kime);
}

void TusZinciri::geri(QWidget* kimden, QWidget* kime)
{
    izle(kimden);
    m_geri.insert(kimden, kime);
}

bool TusZinciri::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return false;
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    QWidget* hedef = nullptr;
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down)
        hedef = m_ileri.value(nesne);
    else if (tus == Qt::Key_Up)
        hedef = m_geri.value(nesne);
    // A box without a target for this key keeps the key, so an end of the chain behaves as it
    // would without the filter.
    if (!hedef)
        return false;
    // The Tab reason makes a line edit select its whole text, so typing replaces the old value.
    hedef->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace nuvri
