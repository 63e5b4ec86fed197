/*
 * Lists one month's absences from a Morvu source in a day grid that the clerk can correct, then
 * stores the grid for that month. CmdGoster_Click checks the month, reads the source and fills the
 * grid, m_satirlar and m_ay; CmdKaydet_Click reads the grid back and pairs row r with m_satirlar[r
 * - 1], so both must keep the same length and order. m_ay is set only after a complete listing and
 * bosalt clears all three, so there is nothing to save until a listing has succeeded. m_sutunAyi
 * is separate: it is the month the day columns are coloured and locked for. The month's lock is
 * read more than once, because another clerk may set it in between.
 */
#include "imports/morvu/Frm_Morvu_Devamsizlik_Al.h"

#include "core/lib/ProgressHelpers.h"

#include "attendance/entry/DevamIzgarasi.h"
#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/MoneyHelpers.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/AsgariUcret.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Builds the strip that explains the day colours and the absence letters. The boxes take their
// colours from GunRengiRenk, as the day columns do, so a colour changed there changes in both
// places.
QWidget* renkLejandi(QWidget* ust)
{
    auto* alan = new QWidget(ust);
    auto* duzen = new QHBoxLayout(alan);
    duzen->setContentsMargins(0, 0, 0, 0);
    for (const auto& [renk, ad] :
         {std::pair{GunRengi::Okul, QStringLiteral("Okul Devamsızlığı")},
          std::pair{GunRengi::Isletme, QStringLiteral("İşletme Devamsızlığı")},
          std::pair{GunRengi::Gri, QStringLiteral("Tatil")}}) {
        auto* kutu = new QLabel(alan);
        kutu->setFixedSize(16, 12);
        kutu->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #606060;")
                                .arg(GunRengiRenk(renk).name()));
        duzen->addWidget(kutu);
        duzen->addWidget(new QLabel(ad, alan));
        duzen->addSpacing(12);
    }
    duzen->addWidget(new QLabel(
        QStringLiteral(" X=Devamsızlık  R=Raporlu         İ=İzinli  S=Sevk  F=Faaliyet"), alan));
    duzen->addStretch();
    return alan;
}

} // namespace

Frm_Morvu_Devamsizlik_Al::Frm_Morvu_Devamsizlik_Al(QWidget* parent)
    : MorvuPenceresi(parent, QStringLiteral("Frm_Morvu_Devamsizlik_Al"),
                     QStringLiteral("KEMRU MORVU Programından Devamsızlık Bilgileri Alma"),
                     QStringLiteral(" MORVU YOLU"),
                     QStringLiteral("Devamsızlıkları Morvudan Getir"),
                     QStringLiteral("Devamsızlıkları Nuvri'e Aktar"))
{

    m_yilAy = DonemEtiketi(this, QStringLiteral("LBL_YIL_AY"));
    m_aySec = new QPushButton(QStringLiteral("SEÇ"), this);
    m_aySec->setObjectName(QStringLiteral("CMD_AY_SEC"));
    m_aySec->setAutoDefault(false);

    // The order of the headings is tied to the column numbers: "Önceki İşletme" follows "TC Kimlik
    // No" just as OncekiIsletmeSutunu is TcSutunu + 1.
    m_ogrenciler = AktarilanDevamIzgarasi(
        this, QStringLiteral("SPR_OGRENCILER"),
        {QStringLiteral("Öğrenci Adı"), QStringLiteral("Öğrenci Soyadı"), QStringLiteral("İşletme"),
         QStringLiteral("Öğretmen"), QStringLiteral("IsletmeGunleriOgrenci"),
         QStringLiteral("TC Kimlik No"), QStringLiteral("Önceki İşletme")});

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral(" İşlem Ayı"), this));
    ust->addWidget(m_yilAy);
    ust->addWidget(m_aySec);
    ust->addStretch();

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(renkLejandi(this), 1);
    dugmeler->addWidget(CmdGoster());
    dugmeler->addWidget(CmdKaydet());
    dugmeler->addWidget(CmdCikis());

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(secimAlani());
    duzen->addLayout(dugmeler);
    duzen->addWidget(m_ogrenciler, 1);
    duzen->addWidget(LBL_ACIKLAMA());
    PencereBoyutu(this, 1180, 660);

    connect(m_aySec, &QPushButton::clicked, this, &Frm_Morvu_Devamsizlik_Al::CMD_AY_SEC_Click);
    connect(CmdGoster(), &QPushButton::clicked, this, &Frm_Morvu_Devamsizlik_Al::CmdGoster_Click);
    connect(CmdKaydet(), &QPushButton::clicked, this, &Frm_Morvu_Devamsizlik_Al::CmdKaydet_Click);
    connect(m_ogrenciler, &grid::SpreadGrid::cellChanged, this,
            [this](int satir, int sutun) { GunHucresiDegisti(satir, sutun); });
    setTabOrder(m_aySec, TxtPath());
    setTabOrder(wbitis_sinif(), CmdGoster());
    setTabOrder(CmdGoster(), CmdKaydet());
    setTabOrder(CmdKaydet(), CmdCikis());

    FormuEkranaOrtala(this);
    // Needed once at the start: it sets the month label, the colours, the locks and m_sutunAyi,
    // and CmdGoster_Click repeats it only when the working month differs from m_sutunAyi.
    GunSutunlariniHazirla();
    TxtPath_Change(morvu::MorvuYoluOku());
}

void Frm_Morvu_Devamsizlik_Al::GunSutunlariniHazirla()
{
    ui::BusyCursor kum;
    const morvu::MorvuDevamAyi ay = morvu::CalismaAyi();
    m_sutunAyi = ay;
    m_yilAy->setText(QString::number(ay.yil) + u'/' + AyAdi(ay.ay));
    // An empty pattern: only the holidays and the days after the month's end are grey here.
    const GunRenkleri renkler = morvu::MorvuGunRenkleri(ay, QStringLiteral("0000000"));
    // Days count from 1, so day 1 is in IlkGunSutunu and day 31 in IlkGunSutunu + 30.
    for (int d = 1; d <= kDevamGunSayisi; ++d) {
        const int sutun = IlkGunSutunu + d - 1;
        const bool gri = renkler[d] == GunRengi::Gri;
        // Row -1 addresses the whole column, so no student rows are needed yet. Colour and lock
        // are written for open days as well, because a day that was grey in the month before may
        // be open in this one.
        m_ogrenciler->setCellBackColor(-1, sutun,
                                       GunRengiRenk(gri ? GunRengi::Gri : GunRengi::Pencere));
        m_ogrenciler->setLocked(-1, sutun, gri);
    }
}

// The rows, their students and their month are dropped together. Rows without m_satirlar would
// break the lookup by row number in CmdKaydet_Click, and an empty m_ay makes that method return
// early.
void Frm_Morvu_Devamsizlik_Al::bosalt()
{
    m_ogrenciler->setMaxRows(0);
    m_satirlar.clear();
    m_ay.reset();
}

void Frm_Morvu_Devamsizlik_Al::CMD_AY_SEC_Click()
{
    AySec(this);
    // The grid's month and its colours no longer hold: it is listed again for the new month.
    bosalt();
    GunSutunlariniHazirla();
    CmdGoster_Click();
}

void Frm_Morvu_Devamsizlik_Al::CmdGoster_Click()
{
    // Taken once and used for the checks, the reading and m_ay, so one listing belongs to one
    // month throughout.
    const morvu::MorvuDevamAyi ay = morvu::CalismaAyi();
    // The day columns follow the working month, however it was chosen.
    if (m_sutunAyi != ay)
        GunSutunlariniHazirla();
    auto uyari = [](const QString& metin) {
        ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    };
    // This refusal and the next empty the grid before their message, so that rows listed earlier
    // for another month cannot still be saved.
    if (!AyTablodaVarMi(ay.yil, static_cast<qint16>(ay.ay))) {
        bosalt();
        uyari(AyTablodaYokMesaji(ay.yil, static_cast<qint16>(ay.ay)));
        return;
    }
    if (AyKilitliMi(ay.aySirasi)) {
        bosalt();
        uyari(morvu::MorvuKilitliAyMesaji());
        return;
    }
    morvu::MorvuAlanCozucu* c = cozucu();
    // Without a cozucu() the file is not asked for and the text stays empty. The one test of dosya
    // below therefore covers both cases and guarantees that *c is valid further down.
    const QString dosya = c ? kaynakDosyasi() : QString();
    bosalt();
    if (dosya.isEmpty())
        return;
    // Tested before the databases are prepared and the source is opened, so a month outside those
    // followed costs no reading.
    if (!morvu::MorvuAyiTakipEdilir(ay, oturum().gDersYili)) {
        uyari(morvu::MorvuHaziranSonrasiMesaji(ay.yil));
        return;
    }

    VeritabanlariniHazirla();
    std::vector<morvu::MorvuDevamSatiri> satirlar;
    try {
        ui::BusyCursor kum;
        durum(QStringLiteral("Devamsızlıklar Morvu Programından Getiriliyor. Lütfen Bekleyin..."));
        morvu::MorvuKaynagi kaynak(dosya, *c);
        satirlar = morvu::MorvuDevamsizliklariniListele(
            kaynak, suzgec(), ay,
            ilerlemeDurumu(
                QStringLiteral("Devamsızlıklar Morvu Programından Alınıyor. Lütfen Bekleyin..."),
                QStringLiteral("\n")));
    } catch (const IslemDurduruldu&) {
        // The grid was emptied before the reading began and the rows go into a local vector first,
        // so a stop or an error leaves no half-filled list behind. A stop only sets the status
        // text back; the clerk asked for it and gets no message.
        durum(QStringLiteral("Aktarım İşlemi"));
        return;
    } catch (const jet::JetHatasi& h) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(0, h.mesaj(), QStringLiteral("OGRENCI_GOSTER"), true);
        return;
    } catch (const db::Error& e) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("OGRENCI_GOSTER"), true);
        return;
    }

    // The recompute of the listing read the month's lock: a month another clerk locked since is
    // refused as a month seen locked is, but named as his.
    if (AyKilitliMi(ay.aySirasi)) {
        // The rows just read are dropped with the local vector. The grid is still empty and m_ay
        // not set, so nothing of the locked month can be saved.
        durum(QStringLiteral("Aktarım İşlemi"));
        uyari(AyKilitlendiMesaji(ay.aySirasi));
        return;
    }
    grid::SpreadGrid& g = *m_ogrenciler;
    g.setMaxRows(int(satirlar.size()));
    {
        IzgaraDolumu dolum(g);
        for (int r = 1; r <= int(satirlar.size()); ++r) {
            const morvu::MorvuDevamSatiri& s = satirlar[size_t(r - 1)];
            const DevamOgrencisi& o = s.ogrenci;
            AktarilanDevamSatiriniYaz(g, r, o, s.geldi, s.sgk, {s.kodlar, s.renkler});
            // The grey days are the month's, locked column by column (GunSutunlariniHazirla).
            if (s.tatildeKod)
                for (int d = 1; d <= kDevamGunSayisi; ++d)
                    if (s.renkler[d] == GunRengi::Gri && !s.kodlar[d].isEmpty())
                        HucreYaziRengi(g, r, IlkGunSutunu + d - 1, AktarimKoyuKirmizisi());
            // A code on a grey 23rd has already turned the cell in column IlkGunSutunu + 22 dark
            // red. Now the lock covers the row from column 1 to the last, open days included,
            // while the red text is added only from NoSutunu to IsletmeGunleriSutunu.
            if (s.tatildeKod) {
                // A Morvu absence on a holiday: the row is shown, not corrected here.
                for (int c = 1; c <= g.maxCols(); ++c)
                    HucreKilidi(g, r, c, true);
                for (int c = NoSutunu; c <= IsletmeGunleriSutunu; ++c)
                    HucreYaziRengi(g, r, c, AktarimKoyuKirmizisi());
            }
            // Added in the order of the grid rows to a vector that bosalt emptied, so row r
            // belongs to m_satirlar[r - 1].
            m_satirlar.push_back(o);
        }
    }
    // Set last, as the sign of a complete listing: from here on CmdKaydet_Click accepts the grid.
    m_ay = ay;
    durum(QStringLiteral("Devamsızlıkları Morvu Programından Getirme İşlemi Tamamlandı...\n"
                         "Kontrollerinizi Yaptıktan Sonra Nuvri Programına Aktarabilirsiniz..."));
}

void Frm_Morvu_Devamsizlik_Al::GunHucresiDegisti(int satir, int sutun)
{
    // The shared routine works on the grid and is given the rule for a Morvu day cell as a
    // function. m_satirlar needs no update, since the save reads the days back from the grid.
    AktarilanGunHucresiniDuzelt(*m_ogrenciler, satir, sutun, morvu::MorvuGunHucresi);
}

void Frm_Morvu_Devamsizlik_Al::CmdKaydet_Click()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    // A listing that found no students sets m_ay but leaves m_satirlar empty, so both are tested.
    // Past this point *m_ay is valid.
    if (!m_ay || m_satirlar.empty())
        return;
    // Asks about the month the grid holds, not the current working month, and asks again because
    // the lock may have been set while the clerk was correcting.
    if (AyKilitliMi(m_ay->aySirasi)) {
        ui::messageBox(morvu::MorvuKilitliAyMesaji(), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return;
    }
    if (ui::messageBox(
            QStringLiteral("Bu Aya Ait Daha Önceden Aktarılan Devamsızlıklar Silinecektir.\n\n"
                           "Yerine Ekranda Görülen Devamsızlıklar Aktarılacaktır.\n\n"
                           "Devam Etmek İstiyormusunuz?"),
            ui::Buttons::YesNoCancel, ui::Icon::Question,
            QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;

    grid::SpreadGrid& g = *m_ogrenciler;
    std::vector<morvu::MorvuKayitSatiri> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r) {
        OkunanDevamSatiri o = AktarilanDevamSatiriniOku(g, r);
        // The days, their colours and the attendance figure come from the grid with the clerk's
        // corrections, the student from the listing: row 1 goes with m_satirlar[0].
        satirlar.push_back({m_satirlar[size_t(r - 1)], o.geldi, std::move(o.kodlar), o.renkler});
    }

    VeritabanlariniHazirla();
    morvu::MorvuKayitSonucu sonuc;
    try {
        ui::BusyCursor kum;
        durum(QStringLiteral("Devamsızlıklar Nuvri Programına Aktarılıyor. Lütfen Bekleyin..."));
        sonuc = morvu::MorvuDevamsizliklariniKaydet(
            *m_ay, satirlar,
            ilerlemeDurumu(
                QStringLiteral("Devamsızlıklar Nuvri Programına Aktarılıyor. Lütfen Bekleyin..."),
                QStringLiteral("\n")));
    } catch (const IslemDurduruldu&) {
        // Each student is saved on his own: those before the one at hand stay saved.
        durum(QStringLiteral("Aktarım İşlemi"));
        // durdurulanSira() is the student at whom the run stopped and who was not saved: a stop at
        // the 5th student reports 4.
        ui::messageBox(
            QStringLiteral("İşlem durduruldu. Önceki %1 öğrencinin devamsızlıkları aktarıldı; bu "
                           "öğrenci ve sonrakiler aktarılmadı.")
                .arg(durdurulanSira() - 1),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    if (!sonuc.red.isEmpty()) {
        durum(QStringLiteral("Aktarım İşlemi"));
        ui::messageBox(sonuc.red, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    if (!sonuc.kilitlendi.isEmpty()) {
        // Another clerk locked the month meanwhile: it is not listed any more, as a month seen
        // locked is not.
        durum(QStringLiteral("Aktarım İşlemi"));
        // Also resets m_ay, so another click on save does nothing until a listing has succeeded
        // again.
        bosalt();
        ui::messageBox(sonuc.kilitlendi, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    // Comes before the error test because a run that fails midway has still saved the students
    // before the failure. With kaydedilen at 3, the totals are written with that count and the
    // message below names 3 students.
    AktarilanToplamlariYaz(g, sonuc.toplamlar, sonuc.kaydedilen);
    if (!sonuc.hata.isEmpty()) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(
            0,
            sonuc.hata +
                QStringLiteral(
                    "\n\nBu öğrenci ve sonrakiler aktarılmadı; önceki %1 öğrenci aktarıldı.")
                    .arg(sonuc.kaydedilen),
            QStringLiteral("OGRENCI_KAYDET"), true);
        return;
    }
    // The grid, m_satirlar and m_ay are kept, so the clerk can correct the same month further and
    // save it again.
    durum(QStringLiteral("Öğrencilerin Nuvri Programına Aktarma İşlemi Tamamlandı..."));
}

} // namespace nuvri
