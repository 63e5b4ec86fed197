// The Form 9/a window.
#include "attendance/lists/izin_dilekcesi.h"

#include "attendance/lists/IzinDilekceleri.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/pickers/OgrenciSecimi.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/db/Error.h"

#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace nuvri {

// Gathers one student's leave details in a form and passes them to a report preview. The
// constructor builds the widgets before it fills the school boxes, because sabit_goster writes
// into widgets made by kur. A student arrives by Enter on a number or through the picker, and both
// paths end in OgrencileriGoster, which copies the record into the boxes. ListeAl opens a floating
// panel over the form, and its continue button runs Yazdir, which reads the boxes as they stand,
// corrections included. The student choice and the workplace card live outside the window and are
// read right after being set.
izin_dilekcesi::izin_dilekcesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("izin_dilekcesi"), parent)
{
    kur();
    ac();
    sabit_goster();
}

QLineEdit* izin_dilekcesi::kutu(QWidget* ust, const char* ad, int azami)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QString::fromLatin1(ad));
    // Zero means no limit of our own. Passing it on to setMaxLength would make a box that accepts
    // no text at all.
    if (azami > 0)
        k->setMaxLength(azami);
    return k;
}

void izin_dilekcesi::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Öğrenci İzin Dilekçesi "));
    m_no = kutu(this, "wno");
    m_adSoyad = kutu(this, "wadsoyad", 70);
    m_bolum = kutu(this, "wbolum_adi");
    m_dal = kutu(this, "wdaladi");
    m_sinif = kutu(this, "wsinif");
    m_unvan = kutu(this, "wunvan");
    m_adres = kutu(this, "wadres");
    m_vilayet = kutu(this, "wvilayet");
    m_isletme = kutu(this, "wisletme_adi", 50);
    m_gun = kutu(this, "izin_gunu");
    m_baslama = kutu(this, "baslama");
    m_bitis = kutu(this, "bitis");
    m_neden = new QPlainTextEdit(this);
    m_neden->setObjectName(QStringLiteral("TXT_IZIN_NEDENI"));
    // Tab leaves the reason box instead of typing a tab character, so the keyboard can still walk
    // the form.
    m_neden->setTabChangesFocus(true);
    m_neden->setMaximumHeight(fontMetrics().height() * 4);
    QPushButton* sec = dugme(QStringLiteral("Command5"), QStringLiteral("Öğrenci Seçimi"));
    QPushButton* listeAl = dugme(QStringLiteral("Command2"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(sec, &QPushButton::clicked, this, &izin_dilekcesi::OgrenciSec);
    connect(listeAl, &QPushButton::clicked, this, &izin_dilekcesi::ListeAl);

    auto* form = new QGridLayout;
    int satir = 0;
    // Adds one labelled row. A lone widget spans columns 1 and 2, while a second widget takes
    // column 2 for itself, as the picker button does beside the number. satir is captured by
    // reference, so each call moves on to the next row.
    const auto ekle = [&](const QString& etiket, QWidget* a, QWidget* b = nullptr) {
        form->addWidget(new QLabel(etiket, this), satir, 0);
        form->addWidget(a, satir, 1, 1, b ? 1 : 2);
        if (b)
            form->addWidget(b, satir, 2);
        ++satir;
    };
    ekle(QStringLiteral(" ÖĞRENCİ NUMARASI"), m_no, sec);
    ekle(QStringLiteral(" AD SOYAD"), m_adSoyad);
    ekle(QStringLiteral("ALAN"), m_bolum);
    ekle(QStringLiteral("DAL"), m_dal);
    ekle(QStringLiteral(" SINIF"), m_sinif);
    // This heading row has no field and bypasses ekle, so it must advance satir itself or the next
    // row would land on top of it.
    form->addWidget(new QLabel(QStringLiteral(" İŞYERİNİN"), this), satir++, 0);
    ekle(QStringLiteral(" ÜNVANI"), m_unvan);
    ekle(QStringLiteral(" ADRESİ"), m_adres);
    ekle(QStringLiteral(" VİLAYETİ"), m_vilayet);
    ekle(QStringLiteral(" İŞLETME ADI"), m_isletme);
    ekle(QStringLiteral(" İstenilen Toplam İzin Günü"), m_gun);
    ekle(QStringLiteral(" İzin İstenilen Tarih Aralığı"), m_baslama, m_bitis);
    ekle(QStringLiteral(" İzin Nedeni"), m_neden);
    form->setColumnStretch(1, 1);
    for (QLineEdit* k : {m_unvan, m_adres, m_vilayet})
        k->setReadOnly(true);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(form);
    duzen->addStretch();
    duzen->addLayout(dugmeler);

    // The panel is a child of the window but is not added to duzen, so it floats over the form and
    // takes no room in it. ListeAl has to size and place it by hand.
    m_baskiPaneli = new QGroupBox(this);
    m_baskiPaneli->setObjectName(QStringLiteral("Frame3"));
    m_veliOnayi = new QCheckBox(QStringLiteral("Veli Onayı Çıksın"), m_baskiPaneli);
    m_veliOnayi->setObjectName(QStringLiteral("CHK_VELI_ONAYI_CIKSIN"));
    m_veliOnayi->setChecked(true);
    m_mudur = kutu(m_baskiPaneli, "wmudur_adi", 40);
    m_usta = kutu(m_baskiPaneli, "usta_ogretici", 40);
    m_yetkili = kutu(m_baskiPaneli, "isletme_yetkilisi", 40);
    m_tarih = kutu(m_baskiPaneli, "wtarih", 10);
    QPushButton* devam = dugme(QStringLiteral("Command3"), QStringLiteral("&Devam Et"));
    QPushButton* iptal = dugme(QStringLiteral("Command4"), QStringLiteral("&İptal"));
    auto* panel = new QGridLayout(m_baskiPaneli);
    panel->addWidget(m_veliOnayi, 0, 0, 1, 2);
    // Row 0 holds the check box, so the four name and date rows take 1 to 4 and p ends at 5, the
    // row used for the buttons below.
    int p = 1;
    for (auto [etiket, k] : {std::pair{QStringLiteral(" Okul Müdürü"), m_mudur},
                             std::pair{QStringLiteral(" Usta Öğretici"), m_usta},
                             std::pair{QStringLiteral(" İşletme Yetkilisi"), m_yetkili},
                             std::pair{QStringLiteral(" Tarih"), m_tarih}}) {
        panel->addWidget(new QLabel(etiket, m_baskiPaneli), p, 0);
        panel->addWidget(k, p++, 1);
    }
    auto* panelDugmeleri = new QHBoxLayout;
    panelDugmeleri->addStretch();
    panelDugmeleri->addWidget(devam);
    panelDugmeleri->addWidget(iptal);
    panel->addLayout(panelDugmeleri, p, 0, 1, 2);
    m_mudur->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    // A child widget does not paint its own background by default, and the form beneath would show
    // through the panel.
    m_baskiPaneli->setAutoFillBackground(true);
    // The explicit hide keeps the panel from appearing with the window, and it makes isHidden true
    // so that the first ListeAl press opens it.
    m_baskiPaneli->hide();
    connect(devam, &QPushButton::clicked, this, &izin_dilekcesi::Yazdir);
    connect(iptal, &QPushButton::clicked, m_baskiPaneli, &QWidget::hide);

    // Enter and Down move on, Up back; Enter in the number box looks the student up.
    for (QLineEdit* k : {m_no, m_adSoyad, m_bolum, m_sinif, m_unvan, m_adres, m_vilayet, m_baslama,
                         m_bitis, m_usta})
        k->installEventFilter(this);
    resize(760, 560);
}

// Handles the keys of the boxes registered at the end of kur. Returning true consumes the event,
// and returning false lets the box process it as usual, so typing is not disturbed.
bool izin_dilekcesi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::MouseButtonDblClick && nesne == m_no) {
        OgrenciSec();
        return true;
    }
    if (olay->type() != QEvent::KeyPress)
        return BelgePenceresi::eventFilter(nesne, olay);
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
    const bool asagi = enter || tus == Qt::Key_Down;
    // One row of the key table: the box, where Enter or Down leads, where Up leads, and whether
    // Enter alone may move on. A null target means there is no move in that direction.
    struct Adim {
        QWidget* kutu;
        QWidget* ileri;
        QWidget* geri;
        bool yalnizEnter;
    };
    // The order here is the keyboard path, which skips m_dal: Down in m_bolum goes straight to
    // m_sinif. The date boxes and m_usta react to Enter only. m_neden is a target but has no
    // filter, so Enter typed there still starts a new line.
    const Adim adimlar[] = {
        {m_no, m_adSoyad, nullptr, false},      {m_adSoyad, m_bolum, m_no, false},
        {m_bolum, m_sinif, m_adSoyad, false},   {m_sinif, m_unvan, m_bolum, false},
        {m_unvan, m_adres, m_sinif, false},     {m_adres, m_vilayet, m_unvan, false},
        {m_vilayet, nullptr, m_adres, false},   {m_baslama, m_bitis, nullptr, true},
        {m_bitis, m_neden, nullptr, true},      {m_usta, m_yetkili, nullptr, true},
    };
    for (const Adim& a : adimlar) {
        if (a.kutu != nesne)
            continue;
        // The lookup runs before the focus moves. With an unknown number the boxes keep their
        // contents and the focus still goes on to the name.
        if (enter && nesne == m_no)
            OgrencileriGoster(m_no->text());
        if (a.ileri && (a.yalnizEnter ? enter : asagi)) {
            a.ileri->setFocus();
            return true;
        }
        if (a.geri && tus == Qt::Key_Up && !a.yalnizEnter) {
            a.geri->setFocus();
            return true;
        }
        // Reached when the key caused no move. Enter is swallowed even so, for example in
        // m_vilayet, which has no next box, while other keys go on to the box.
        return enter;
    }
    return BelgePenceresi::eventFilter(nesne, olay);
}

// Runs once, from the constructor. OgrencileriGoster does not touch these three boxes, so they
// stay the same whichever student is shown.
void izin_dilekcesi::sabit_goster()
{
    m_unvan->setText(oturum().gOkulAdi);
    m_adres->setText(kurumAyarlari().gOkulAdres1);
    m_vilayet->setText(kurumAyarlari().gIlIlceYazisi);
}

void izin_dilekcesi::OgrencileriGoster(const QString& numara)
{
    oku([&] {
        const BelgeOgrencisi o = BelgeOgrencisiBul(numara);
        // This return leaves only the lambda, but nothing follows the oku call, so an unknown
        // number ends the method before any box is written.
        if (!o.bulundu())
            return;
        // setText cuts to the box's maximum length, so the joined first name and surname hold at
        // most 70 characters.
        m_adSoyad->setText(o.metin(QStringLiteral("Ogr_Adi")) + QLatin1Char(' ') +
                           o.metin(QStringLiteral("ogr_Soyadi")));
        m_sinif->setText(o.metin(QStringLiteral("ogr_Sinif")));
        m_bolum->setText(o.metin(QStringLiteral("ogr_bolum_adi")));
        m_dal->setText(o.metin(QStringLiteral("ogr_dali")));
        m_isletme->setText(o.metin(QStringLiteral("ogr_calistigi_isyerinin_adi")));
        // The workplace is loaded by the name just put in the box, and this must come before the
        // next line, which takes the trainer from the shared card.
        IsletmeBilgileriYukle(m_isletme->text());
        m_usta->setText(isletmeKarti().gEgitimSorumlusu);
    });
}

void izin_dilekcesi::OgrenciSec()
{
    // The choice is shared state. Without this reset, closing the picker without choosing would
    // leave the previous student there to be taken as a new choice.
    seciliOgrenci().temizle();
    std::unique_ptr<QWidget> secici(PencereOlustur(QStringLiteral("ogrenci_Listesi_Formu"), this));
    // The cast gives null for a null pointer as well as for a window that is not a dialog. Nothing
    // is then executed, and the secildi check below ends the method.
    if (auto* d = qobject_cast<QDialog*>(secici.get()))
        d->exec();
    // The picker can be destroyed before the result is read, because the choice is kept in
    // seciliOgrenci and not in the dialog.
    secici.reset();
    if (!seciliOgrenci().secildi())
        return;
    m_no->setText(seciliOgrenci().gSeciliOgrNo.trimmed());
    OgrencileriGoster(m_no->text());
}

void izin_dilekcesi::ListeAl()
{
    // The principal and the date are rewritten on every press, even one that closes the panel, so
    // hand edits to them last only until the next press. The date pattern gives exactly 10
    // characters, the limit of its box.
    m_mudur->setText(kurumAyarlari().gMudurAdi);
    m_tarih->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    oku([&] {
        // The card is loaded again because the workplace name may have been typed over since the
        // student was looked up. m_usta is left alone, so a trainer's name typed by hand survives.
        IsletmeBilgileriYukle(m_isletme->text().trimmed());
        m_yetkili->setText(isletmeKarti().gIsverenVekili);
    });
    // isHidden reports the panel's own hidden state, so the same button opens and closes it.
    if (!m_baskiPaneli->isHidden()) {
        m_baskiPaneli->hide();
        return;
    }
    // The size has to be settled before centring, since the position is half the leftover space: a
    // panel 400 wide in a window 760 wide starts at x = 180.
    m_baskiPaneli->adjustSize();
    m_baskiPaneli->move((width() - m_baskiPaneli->width()) / 2, (height() - m_baskiPaneli->height()) / 2);
    m_baskiPaneli->raise();
    m_baskiPaneli->show();
}

void izin_dilekcesi::Yazdir()
{
    // The values are matched by position and most neighbours are plain strings, so swapping two
    // would still compile and print them in the wrong places. The leave dates and the day count go
    // over as typed text, without being parsed.
    Act_Ogrenci_IzinDilekcesi isleyici({m_no->text(), m_adSoyad->text(), m_sinif->text(), m_usta->text(),
                                        m_veliOnayi->isChecked(), m_isletme->text(),
                                        m_neden->toPlainText(), m_tarih->text(), m_gun->text(),
                                        m_baslama->text(), m_bitis->text()});
    BelgeyiOnizle(QStringLiteral("attendance"), Act_Ogrenci_IzinDilekcesi::raporAdi(), isleyici,
                  IzinDilekcesiDisaAktarmaAdi(), this);
}

}  // namespace nuvri
