/*
 * Shows e-Okul's staged absences in a grid where they can be corrected, then saves them student by
 * student. Grid row r and m_satirlar[r - 1] belong to the same student: Listele fills both
 * together and Kaydet pairs them again, so neither may change alone. After a change of month
 * donemiHazirla has to run before Listele, because the day columns depend on the period. The
 * database is opened in the constructor and closed in reject.
 */
#include "eokul/aktarim/frmInternetDevamsizlikAktar.h"

#include "core/lib/ProgressHelpers.h"

#include "attendance/entry/DevamIzgarasi.h"
#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "eokul/aktarim/DevamsizlikAktarimi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

frmInternetDevamsizlikAktar::frmInternetDevamsizlikAktar(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInternetDevamsizlikAktar"));
    setWindowTitle(QStringLiteral(
        "E-OKUL SİSTEMİNDEN ALINAN DEVAMSIZLIK BİLGİLERİNİN Nuvri SİSTEMİNE AKTARILMASI"));

    m_yilAy = DonemEtiketi(this, QStringLiteral("LBL_YIL_AY"));
    m_aralik = DonemEtiketi(this, QStringLiteral("LBL_CALISMA_ARALIGI"));
    m_aralik->setText(QStringLiteral("ÇALIŞMA ARALIĞI"));
    m_sayi = new QLabel(this);
    m_sayi->setObjectName(QStringLiteral("LBL_OGRENCI_SAYISI"));
    m_eskiSil = new QCheckBox(QStringLiteral("Seçili Ay'da Olan Eski Devamsızlıkları İptal Et"), this);
    m_eskiSil->setObjectName(QStringLiteral("CHK_ESKI_SIL"));
    auto* goster = DugmeOlustur(this, QStringLiteral("Göster"), QStringLiteral("CMD_Goster"));
    auto* aySec = DugmeOlustur(this, QStringLiteral("Ay Seç"), QStringLiteral("cmdAySec"));
    auto* kaydet = DugmeOlustur(this, QStringLiteral("Sisteme Aktar"), QStringLiteral("CMD_Kaydet"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_Cikis"));

    // The last three titles follow the order of TcSutunu, SurekliSutunu and OncekiIsletmeSutunu in
    // the header; a title moved here has to move there too.
    m_ogrenciler = AktarilanDevamIzgarasi(
        this, QStringLiteral("sprOgrenci"),
        {QStringLiteral("Öğrenci Adı"), QStringLiteral("Öğrenci Soyadı"), QStringLiteral("İşletme"),
         QStringLiteral("Öğretmen"), QStringLiteral("IsletmeGunleriOgrenci"),
         QStringLiteral("T.C.Kimlik No"), QStringLiteral("Sürekli Devamsız"),
         QStringLiteral("Önceki İşletme")});

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_yilAy);
    ust->addWidget(aySec);
    ust->addSpacing(16);
    ust->addWidget(m_aralik);
    ust->addStretch();
    ust->addWidget(new QLabel(QStringLiteral(" İşlem Yapılan Öğrenci Sayısı"), this));
    ust->addWidget(m_sayi);

    auto* lejant = DevamLejandi(
        this, {QStringLiteral(" X=Devamsızlık R=Raporlu İ=İzinli S=Sevkli  K=Karantina "
                              "C=Okuldan Uzaklaştırma"),
               QStringLiteral(" F  = Faaliyet")});

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_eskiSil);
    dugmeler->addStretch();
    dugmeler->addWidget(goster);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);

    auto* alt = new QHBoxLayout;
    alt->addWidget(lejant);
    alt->addStretch();

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addLayout(dugmeler);
    duzen->addWidget(m_ogrenciler, 1);
    duzen->addLayout(alt);
    PencereBoyutu(this, 1180, 660);

    connect(goster, &QPushButton::clicked, this, &frmInternetDevamsizlikAktar::Listele);
    // The tick is an argument of the listing, so a click lists again at once and replaces
    // corrections not yet saved.
    connect(m_eskiSil, &QCheckBox::clicked, this, &frmInternetDevamsizlikAktar::Listele);
    connect(aySec, &QPushButton::clicked, this, &frmInternetDevamsizlikAktar::cmdAySec_Click);
    connect(kaydet, &QPushButton::clicked, this, &frmInternetDevamsizlikAktar::Kaydet);
    connect(cikis, &QPushButton::clicked, this, &frmInternetDevamsizlikAktar::reject);
    connect(m_ogrenciler, &grid::SpreadGrid::cellChanged, this,
            &frmInternetDevamsizlikAktar::GunHucresiDegisti);
    setTabOrder(aySec, m_eskiSil);
    setTabOrder(m_eskiSil, goster);
    setTabOrder(goster, kaydet);
    setTabOrder(kaydet, cikis);

    FormuEkranaOrtala(this);
    // The order counts: the database must be open before the listing queries it, and the day
    // columns must stand before rows are written into them.
    VeritabaniAc();
    donemiHazirla();
    Listele();
}

// Sets up the day columns from IlkGunSutunu on, together with both period labels. The student rows
// are left to Listele, hence the two calls after a month change.
void frmInternetDevamsizlikAktar::donemiHazirla()
{
    ui::BusyCursor kum;
    GunSutunlariniHazirla(*m_ogrenciler, IlkGunSutunu, nullptr, 0, m_yilAy, m_aralik);
}

// The outcome of AySec is not looked at, so even an unchanged month is listed anew.
void frmInternetDevamsizlikAktar::cmdAySec_Click()
{
    AySec(this);
    donemiHazirla();
    Listele();
}

// Listele appends to m_satirlar, so without the clear here new grid rows would be paired with the
// students of the former list.
void frmInternetDevamsizlikAktar::listeyiBosalt()
{
    m_ogrenciler->setMaxRows(0);
    m_satirlar.clear();
    m_sayi->setText(QStringLiteral("0"));
}

void frmInternetDevamsizlikAktar::Listele()
{
    grid::SpreadGrid& g = *m_ogrenciler;
    listeyiBosalt();
    eokul::EOkulDevamListesi liste;
    try {
        ui::BusyCursor kum;
        liste = eokul::EOkulDevamsizliklariniListele(m_eskiSil->isChecked());
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("Listele"), true);
        return;
    }
    // A refusal comes as text in red, not as an exception; the list emptied above stays empty
    // after it.
    if (!liste.red.isEmpty()) {
        ui::messageBox(liste.red, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    g.setMaxRows(int(liste.satirlar.size()));
    {
        IzgaraDolumu dolum(g);
        for (int r = 1; r <= int(liste.satirlar.size()); ++r) {
            const eokul::EOkulDevamSatiri& s = liste.satirlar[size_t(r - 1)];
            const DevamOgrencisi& o = s.ogrenci;
            AktarilanDevamSatiriniYaz(g, r, o, s.geldi, s.sgk, {s.kodlar, s.renkler});
            // Written apart from the shared row, because this column is the window's own addition
            // to those every attendance import has.
            HucreMetni(g, r, SurekliSutunu, QString::number(o.surekliDevamsiz));
            m_satirlar.push_back(o);
        }
    }
    m_sayi->setText(QString::number(g.maxRows()));
}

void frmInternetDevamsizlikAktar::GunHucresiDegisti(int satir, int sutun)
{
    AktarilanGunHucresiniDuzelt(*m_ogrenciler, satir, sutun, eokul::EOkulGunHucresi);
}

void frmInternetDevamsizlikAktar::Kaydet()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(
            QStringLiteral("Bu Aya Ait Daha Önceden Aktarılan Devamsızlıklar Silinecektir.\n\n"
                           "Yerine Ekranda Görülen Devamsızlıklar Aktarılacaktır.\n\n"
                           "Devam Etmek İstiyormusunuz?"),
            ui::Buttons::YesNoCancel, ui::Icon::Question,
            QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;

    grid::SpreadGrid& g = *m_ogrenciler;
    std::vector<eokul::EOkulKayitSatiri> satirlar;
    // Both limits are needed: a grid row beyond the vector would have no student to save the codes
    // for.
    for (int r = 1; r <= g.maxRows() && r <= int(m_satirlar.size()); ++r) {
        OkunanDevamSatiri o = AktarilanDevamSatiriniOku(g, r);
        satirlar.push_back({m_satirlar[size_t(r - 1)], o.geldi, std::move(o.kodlar), o.renkler});
    }
    eokul::EOkulDevamKayitSonucu sonuc;
    {
        // The block ends the busy cursor and the progress before a message can open.
        ui::BusyCursor kum;
        // Each student is saved on his own: the clerk's "İptal" keeps those saved before.
        UzunIslem islem(QStringLiteral("Devamsızlıklar kaydediliyor..."),
                        static_cast<int>(satirlar.size()));
        sonuc = eokul::EOkulDevamsizliklariniKaydet(satirlar, isIsletme,
                                                    [&islem](int i, int) { return islem.adim(i); });
    }
    // Each return below keeps the outcome to one message. After a refusal the grid keeps its
    // codes, whereas a lock empties it.
    if (!sonuc.red.isEmpty()) {
        ui::messageBox(sonuc.red, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    if (!sonuc.kilitlendi.isEmpty()) {
        // Another clerk locked the month meanwhile: it is not listed any more, as a month seen
        // locked is not.
        listeyiBosalt();
        ui::messageBox(sonuc.kilitlendi, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    // Comes before the tests for a stop or an error, so that students saved until then still show
    // their new totals. With 10 of 40 saved, kaydedilen is 10 and the message names those 10.
    AktarilanToplamlariYaz(g, sonuc.toplamlar, sonuc.kaydedilen);
    if (sonuc.durduruldu) {
        ui::messageBox(
            QStringLiteral("İşlem durduruldu. Önceki %1 öğrencinin devamsızlıkları aktarıldı; bu "
                           "öğrenci ve sonrakiler aktarılmadı.")
                .arg(sonuc.kaydedilen),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    if (!sonuc.hata.isEmpty())
        GenelHataMesaji(
            0,
            sonuc.hata +
                QStringLiteral(
                    "\n\nBu öğrenci ve sonrakiler aktarılmadı; önceki %1 öğrenci aktarıldı.")
                    .arg(sonuc.kaydedilen),
            QStringLiteral("Kaydet"), true);
}

// QDialog brings Esc and the window's close button here as well as ÇIKIŞ, so each of them closes
// the database the constructor opened.
void frmInternetDevamsizlikAktar::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
