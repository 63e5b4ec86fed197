// The workplace and school attendance lists window.
#include "attendance/lists/devamsizlik_bildirme_formu1.h"

#include "attendance/lists/ListeOrtak.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Runs the window that turns ticked teachers into workplaces, and ticked workplaces into an
// attendance list or PDF files for mailing. The grids hold the state between the steps:
// IsletmeleriGoster() reads the teacher grid and refills the workplace grid, which Isletmeler()
// reads back when a list or a mailing is asked for. Secim() collects the boxes afresh at each use,
// and isletmeListesiSecili() decides which of the two kinds of list applies. The month shown comes
// from the session, not from this window. The two one-character marks made by isaretKutusu() are
// loaded at opening and stored by Cikis().
QLineEdit* isaretKutusu(QWidget* ust, const QString& ad)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(ad);
    k->setMaxLength(1);
    k->setAlignment(Qt::AlignCenter);
    k->setFixedWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 16);
    return k;
}

}  // namespace

// kur() comes first because the mark boxes, the teacher grid and the month label filled below are
// created there. The workplace grid stays empty until IsletmeleriGoster() runs, although the
// teachers start ticked.
devamsizlik_bildirme_formu1::devamsizlik_bildirme_formu1(QWidget* parent)
    : BelgePenceresi(QStringLiteral("devamsizlik_bildirme_formu1"), parent)
{
    kur();
    ac();
    const DevamIsaretleri isaretler = DevamIsaretleriOku();
    m_isletmeIsareti->setText(isaretler.isletme);
    m_okulIsareti->setText(isaretler.okul);
    ogretmenleriDoldur();
    ayiGoster();
}

void devamsizlik_bildirme_formu1::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("İşletme - Okul Devam Devamsızlık Dökümleri"));

    m_ogretmenler = IsaretIzgarasi(this, QStringLiteral("spr_koordinatorOgr"),
                                   {QString(), QStringLiteral("Öğretmen Ad"), QStringLiteral("Öğretmen Soyad")},
                                   {4, 14, 14});
    m_hepsi = new QCheckBox(QStringLiteral("Tümü"), this);
    m_hepsi->setObjectName(QStringLiteral("picSelect4"));
    m_hepsi->setChecked(true);
    // clicked is sent for the user's click and not for setChecked(), so the initial tick above
    // would not run this. Unticking also empties the workplaces, which no longer have a ticked
    // teacher; ticking does not list them again, that takes btn_goster.
    connect(m_hepsi, &QCheckBox::clicked, this, [this](bool isaretli) {
        for (int r = 1; r <= m_ogretmenler->maxRows(); ++r)
            m_ogretmenler->setText(r, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
        if (!isaretli)
            m_isletmeler->setMaxRows(0);
    });
    QPushButton* goster = dugme(QStringLiteral("btn_goster"), QStringLiteral("İşletmeleri Göster"));
    connect(goster, &QPushButton::clicked, this, &devamsizlik_bildirme_formu1::IsletmeleriGoster);

    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v3"),
                                  {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI"), QStringLiteral("tel"),
                                   QStringLiteral("eposta"), QStringLiteral("PDF Dosya Adı")},
                                  {4, 28, 15, 22, 30});
    QPushButton* isaret = isaretDugmesi(*m_isletmeler, QStringLiteral("Command5"), QStringLiteral("&Tümü İşaretli"));

    // The students of the list by workplace, kept out of sight.
    m_ogrenciler = ListeIzgarasi(this, QStringLiteral("SPR_OGRENCI"),
                                 {QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ADI"), QStringLiteral("SINIFI"),
                                  QString(), QString(), QString(), QString(), QStringLiteral("koordinatör")},
                                 {});
    m_ogrenciler->hide();

    // The six list options form one group.
    auto* grup = new QButtonGroup(this);
    // Radio buttons exclude each other by themselves only under the same parent. These sit in two
    // frames, so the shared group is what keeps a choice in one frame from standing beside a
    // choice in the other.
    const auto secenekCercevesi = [&](const QString& baslik, const QString& ad, const std::array<int, 3>& numaralar,
                                      QLabel* not_) {
        auto* cerceve = new QGroupBox(baslik, this);
        cerceve->setObjectName(ad);
        auto* d = new QVBoxLayout(cerceve);
        if (not_)
            d->addWidget(not_);
        const QStringList metinler{QStringLiteral("İşletme Devamsızlıkları"), QStringLiteral("Okul Devamsızlıkları"),
                                   QStringLiteral("İşletme+Okul Devamsızlıkları")};
        for (int i = 0; i < 3; ++i) {
            auto* r = new QRadioButton(metinler.at(i), cerceve);
            r->setObjectName(QStringLiteral("Option%1").arg(numaralar[static_cast<size_t>(i)]));
            grup->addButton(r);
            // The option number, not the place on screen, picks the slot. With {1, 3, 2} the texts
            // workplace, school and both become Option1, Option3 and Option2; with {6, 4, 5} they
            // become Option6, Option4 and Option5. Secim() relies on this pairing, so a change
            // here needs the same change there.
            m_secenekler[static_cast<size_t>(numaralar[static_cast<size_t>(i)] - 1)] = r;
            d->addWidget(r);
        }
        return cerceve;
    };
    QGroupBox* isletmeBazinda =
        secenekCercevesi(QStringLiteral("Liste Seçimi- İşletme Bazında Alım"), QStringLiteral("Frame1"), {1, 3, 2}, nullptr);
    auto* notEtiketi = new QLabel(QStringLiteral("(İşletme seçmeye gerek yok)"), this);
    notEtiketi->setObjectName(QStringLiteral("Label2"));
    QGroupBox* ayBazinda =
        secenekCercevesi(QStringLiteral("Liste Seçimi- Ay Bazında Toplu"), QStringLiteral("Frame3"), {6, 4, 5}, notEtiketi);
    // Possible only after the frames are built, since Option() returns a null pointer for a slot
    // not yet filled. The window thus opens on the school list by workplace.
    Option(3)->setChecked(true);

    const auto kutu = [this](const QString& ad, const QString& metin, bool isaretli) {
        auto* k = new QCheckBox(metin, this);
        k->setObjectName(ad);
        k->setChecked(isaretli);
        return k;
    };
    m_olanlar = kutu(QStringLiteral("Check1"), QStringLiteral("Devamsızlığı Olan Öğrencileri Göster"), true);
    m_olmayanlar = kutu(QStringLiteral("Check2"), QStringLiteral("Devamsızlığı Olmayan Öğrencileri Göster"), false);
    m_yarimGunler = kutu(QStringLiteral("chk_yarim_faaliyet"), QStringLiteral("Yarım Günler Listede Çıksın"), false);

    auto* siralama = new QGroupBox(QStringLiteral("Liste Sıralaması"), this);
    siralama->setObjectName(QStringLiteral("Frame4"));
    // The two order buttons stay out of the group above; their common parent makes them exclude
    // each other without touching the list options.
    m_numaraSirasi = new QRadioButton(QStringLiteral("Öğrenci Numarası"), siralama);
    m_numaraSirasi->setObjectName(QStringLiteral("OPT_SIRALAMA_0"));
    m_numaraSirasi->setChecked(true);
    m_adSirasi = new QRadioButton(QStringLiteral("Öğrenci Adı Soyadı"), siralama);
    m_adSirasi->setObjectName(QStringLiteral("OPT_SIRALAMA_1"));
    auto* siraDuzeni = new QHBoxLayout(siralama);
    siraDuzeni->addWidget(m_numaraSirasi);
    siraDuzeni->addWidget(m_adSirasi);

    m_isletmeIsareti = isaretKutusu(this, QStringLiteral("TXT_ISARET"));
    m_okulIsareti = isaretKutusu(this, QStringLiteral("TXT_ISARET_O"));
    auto* isletmeEtiketi = new QLabel(QStringLiteral("İşletmeye Gittiği Günler Çıkacak İşaret"), this);
    isletmeEtiketi->setObjectName(QStringLiteral("Label3"));
    isletmeEtiketi->setBuddy(m_isletmeIsareti);
    auto* okulEtiketi = new QLabel(QStringLiteral("Okula Gittiği Günler Çıkacak İşaret"), this);
    okulEtiketi->setObjectName(QStringLiteral("Label4"));
    okulEtiketi->setBuddy(m_okulIsareti);

    QPushButton* aySec = dugme(QStringLiteral("cmdAySec"), QStringLiteral("Ay Seç"));
    m_ay = new QLabel(this);
    m_ay->setObjectName(QStringLiteral("LBL_YIL_AY"));
    QFont kalin = m_ay->font();
    kalin.setBold(true);
    m_ay->setFont(kalin);
    // The label is read again from the session once AySec() returns, whatever was chosen there.
    connect(aySec, &QPushButton::clicked, this, [this] {
        AySec(this);
        ayiGoster();
    });
    // Hidden and placed in no layout, yet still needed: Secim() passes its text on as the date of
    // the list.
    m_tarih = tarihKutusu(QStringLiteral("wtarih"));
    m_tarih->hide();

    QPushButton* liste = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* eposta = dugme(QStringLiteral("devam_eposta"), QStringLiteral("İşletmelere E-Posta Gönder"));
    QPushButton* cikis = dugme(QStringLiteral("Command1_0"), QStringLiteral("Ç&ıkış (Esc)"));
    connect(liste, &QPushButton::clicked, this, &devamsizlik_bildirme_formu1::ListeAl);
    connect(eposta, &QPushButton::clicked, this, &devamsizlik_bildirme_formu1::EPostaGonder);
    connect(cikis, &QPushButton::clicked, this, &devamsizlik_bildirme_formu1::Cikis);

    // Teachers on the left, workplaces in the middle, the choices on the right.
    auto* sol = new QVBoxLayout;
    sol->addWidget(m_ogretmenler, 1);
    auto* solAlt = new QHBoxLayout;
    solAlt->addWidget(m_hepsi);
    solAlt->addStretch();
    solAlt->addWidget(goster);
    sol->addLayout(solAlt);
    auto* orta = new QVBoxLayout;
    orta->addWidget(m_isletmeler, 1);
    orta->addWidget(isaret, 0, Qt::AlignLeft);
    auto* sag = new QVBoxLayout;
    sag->addWidget(isletmeBazinda);
    sag->addWidget(ayBazinda);
    sag->addWidget(m_olanlar);
    sag->addWidget(m_olmayanlar);
    sag->addWidget(m_yarimGunler);
    sag->addWidget(siralama);
    auto* isaretler = new QGridLayout;
    isaretler->addWidget(isletmeEtiketi, 0, 0);
    isaretler->addWidget(m_isletmeIsareti, 0, 1);
    isaretler->addWidget(okulEtiketi, 1, 0);
    isaretler->addWidget(m_okulIsareti, 1, 1);
    sag->addLayout(isaretler);
    auto* aySatiri = new QHBoxLayout;
    aySatiri->addWidget(aySec);
    aySatiri->addWidget(m_ay, 1);
    sag->addLayout(aySatiri);
    sag->addStretch();

    auto* ust = new QHBoxLayout;
    ust->addLayout(sol, 3);
    ust->addLayout(orta, 5);
    ust->addLayout(sag, 3);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(liste);
    alt->addWidget(eposta);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust, 1);
    duzen->addLayout(alt);

    // Tab goes from the teachers to btn_goster, the workplaces and their tick button. By order of
    // creation the "Tümü" box would come between the first two.
    setTabOrder(m_ogretmenler, goster);
    setTabOrder(goster, m_isletmeler);
    setTabOrder(m_isletmeler, isaret);
    resize(1240, 720);
}

void devamsizlik_bildirme_formu1::ogretmenleriDoldur()
{
    // Emptied before the read, so a failed read does not leave old teachers standing.
    m_ogretmenler->setMaxRows(0);
    oku([this] {
        QSet<QString> gorulen;
        for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
                 "SELECT Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi FROM OgrenciBilgisi "
                 "ORDER BY Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi"))) {
            const QString adi = NullTrim(s.at(0));
            const QString soyadi = NullTrim(s.at(1));
            // The query gives one row per student, so teachers repeat and are reduced to one by
            // their trimmed names. The line break keeps the two parts apart: "Ali" + "Can Er" and
            // "Ali Can" + "Er" would otherwise look alike once joined by a space.
            const QString anahtar = adi + u'\n' + soyadi;
            if (gorulen.contains(anahtar))
                continue;
            gorulen.insert(anahtar);
            SatirEkle(*m_ogretmenler, {QStringLiteral("1"), adi, soyadi});
        }
    });
}

void devamsizlik_bildirme_formu1::ayiGoster()
{
    // The month tables are read from index 1, so a session value of 0 or one above kAySayisi gives
    // an empty label instead of a read outside the range.
    const int p = oturum().gIslemAySirasi;
    const DonemAyTablosu& t = donemAyTablosu();
    m_ay->setText(p >= 1 && p <= DonemAyTablosu::kAySayisi ? QStringLiteral("%1/%2").arg(t.gYilKodu[p]).arg(t.gAyAdi[p])
                                                           : QString());
}

void devamsizlik_bildirme_formu1::IsletmeleriGoster()
{
    // Emptied before the check, so asking with no teacher ticked also clears the workplaces listed
    // earlier.
    m_isletmeler->setMaxRows(0);
    const QList<int> isaretli = IsaretliSatirlar(*m_ogretmenler, IsaretOkuma::Kirpilmis);
    if (isaretli.isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen en az bir öğretmen seçiniz."), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return;
    }
    oku([&] {
        QSet<QString> gorulen;
        for (int r : isaretli) {
            // Both parts are trimmed and joined by one space, as OgretmenIsletmeleri() takes the
            // full name as a single text.
            const QString adSoyad =
                m_ogretmenler->text(r, 2).trimmed() + u' ' + m_ogretmenler->text(r, 3).trimmed();
            for (const DevamIsletmesi& i : OgretmenIsletmeleri(adSoyad)) {
                // A workplace shared by two ticked teachers is listed once, with the phone, e-mail
                // and PDF path found for the first of them. Names are compared exactly, so a
                // difference in case or spacing makes two rows.
                if (gorulen.contains(i.ad))
                    continue;
                gorulen.insert(i.ad);
                SatirEkle(*m_isletmeler, {QStringLiteral("1"), i.ad, i.telefon, i.eposta, i.pdfYolu});
            }
        }
    });
}

DevamListesiSecimi devamsizlik_bildirme_formu1::Secim() const
{
    DevamListesiSecimi s;
    // Options 1 and 6 mean the workplace side, 3 and 4 the school side; what is left, 2 and 5,
    // means both. The kind of list is not part of the result, it is asked from
    // isletmeListesiSecili().
    if (Option(1)->isChecked() || Option(6)->isChecked())
        s.taraf = DevamTarafi::Isletme;
    else if (Option(3)->isChecked() || Option(4)->isChecked())
        s.taraf = DevamTarafi::Okul;
    else
        s.taraf = DevamTarafi::Ikisi;
    s.olanlar = m_olanlar->isChecked();
    s.olmayanlar = m_olmayanlar->isChecked();
    s.yarimGunler = m_yarimGunler->isChecked();
    s.numaraSirasi = m_numaraSirasi->isChecked();
    // Trimmed, so a mark box holding just a space counts as no mark.
    s.isletmeIsareti = m_isletmeIsareti->text().trimmed();
    s.okulIsareti = m_okulIsareti->text().trimmed();
    s.tarih = m_tarih->text();
    return s;
}

QList<DevamIsletmesi> devamsizlik_bildirme_formu1::Isletmeler() const
{
    QList<DevamIsletmesi> isletmeler;
    // Unticked rows are passed on too, with their tick as false, so the receiver has to look at
    // it. The values are given by position: tick, name, phone, e-mail, PDF path, the order of
    // columns 1 to 5.
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r)
        isletmeler << DevamIsletmesi{IsaretliMi(*m_isletmeler, r, IsaretOkuma::Kirpilmis), m_isletmeler->text(r, 2),
                                     m_isletmeler->text(r, 3), m_isletmeler->text(r, 4), m_isletmeler->text(r, 5)};
    return isletmeler;
}

bool devamsizlik_bildirme_formu1::isletmeListesiSecili() const
{
    // Options 1 to 3 are the frame that works by workplace; 4 to 6 cover the whole month and need
    // no workplace ticked.
    return Option(1)->isChecked() || Option(2)->isChecked() || Option(3)->isChecked();
}

QList<IsletmeListesiOgrencisi> devamsizlik_bildirme_formu1::IsletmeListesi()
{
    QList<IsletmeListesiOgrencisi> liste;
    // Cleared first, so after a failed read the hidden grid does not hold the previous list. The
    // caller gets an empty list both for a failure and for no matching student.
    m_ogrenciler->setMaxRows(0);
    {
        // The block ends the busy cursor before the grid is filled.
        ui::BusyCursor bekle;
        if (!oku([&] { liste = IsletmeListesiOgrencileri(Isletmeler(), Secim()); }))
            return {};
    }
    // The eight values follow the column order given to SPR_OGRENCI in kur(); the coordinator must
    // stay eighth.
    for (const IsletmeListesiOgrencisi& o : liste)
        SatirEkle(*m_ogrenciler, {o.numara, o.adSoyad, o.sinif, QString::number(o.sira), o.gunler, o.isletme,
                                  o.gunKodu, o.koordinator});
    return liste;
}

void devamsizlik_bildirme_formu1::ListeAl()
{
    if (isletmeListesiSecili()) {
        const QList<IsletmeListesiOgrencisi> liste = IsletmeListesi();
        // Covers a failed read as well as a list without students; no preview opens for either.
        if (liste.isEmpty())
            return;
        // The handler is a local object lent to the preview, so it must not be used after
        // BelgeyiOnizle() returns. It prints the list read above rather than the hidden grid.
        Act_OgrenciIsletmeDevamsizlik1 isleyici(liste, Secim());
        BelgeyiOnizle(QStringLiteral("attendance"), Act_OgrenciIsletmeDevamsizlik1::raporAdi(), isleyici,
                      Act_OgrenciIsletmeDevamsizlik1::disaAktarmaAdi(), this);
        return;
    }
    // The monthly list gets the choices alone; the workplace grid and its ticks play no part.
    Act_OgrenciIsletmeDevamsizlik2 isleyici(Secim());
    BelgeyiOnizle(QStringLiteral("attendance"), Act_OgrenciIsletmeDevamsizlik2::raporAdi(), isleyici,
                  Act_OgrenciIsletmeDevamsizlik2::disaAktarmaAdi(), this);
}

void devamsizlik_bildirme_formu1::EPostaGonder()
{
    if (!isletmeListesiSecili())
        return;
    IsletmePostaSonucu sonuc;
    // Either error ends the mailing before any message is prepared. The busy cursor is a local of
    // the try block, so it is gone by the time a handler shows its message.
    try {
        ui::BusyCursor bekle;
        sonuc = IsletmePdfleriniYaz(Isletmeler(), Secim());
    } catch (const db::Error& hata) {
        okumaHatasi(hata);
        return;
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
        return;
    }
    // Failed files do not stop the rest. With 5 files due and 2 failed, the warning names the 2
    // and the mail window still opens with the others. If all fail, the warning is the only
    // message; the information text below is kept for the case where nothing was due.
    if (!sonuc.hatalar.isEmpty())
        ui::messageBox(QStringLiteral("Aşağıdaki dosyalar yazılamadı; bu işletmelere e-posta gönderilmeyecek.\n\n") +
                           sonuc.hatalar.join(u'\n'),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    if (sonuc.postalar.isEmpty()) {
        if (sonuc.hatalar.isEmpty())
            ui::messageBox(QStringLiteral("İşaretli işletmelerin hiçbirinde e-posta adresi ve listeye giren öğrenci "
                                          "birlikte yok; gönderilecek dosya oluşmadı."),
                           ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Bilgi"));
        return;
    }
    TopluEMailGoster(this, sonuc.postalar);
}

void devamsizlik_bildirme_formu1::keyPressEvent(QKeyEvent* olay)
{
    // Esc is the exit button's key, so it keeps the marks as the button does.
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        // The return keeps the base class from handling the same key again. Esc together with a
        // modifier key is left to the base class.
        Cikis();
        return;
    }
    BelgePenceresi::keyPressEvent(olay);
}

void devamsizlik_bildirme_formu1::Cikis()
{
    // The marks are stored as typed, while Secim() trims its own copy. A failed write is reported
    // but does not hold the window open.
    if (!DevamIsaretleriYaz({m_isletmeIsareti->text(), m_okulIsareti->text()}))
        ui::messageBox(DevamIsaretDosyasi() + QStringLiteral(" yazılamadı; işaretler saklanmadı."), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
    reject();
}

}  // namespace nuvri
