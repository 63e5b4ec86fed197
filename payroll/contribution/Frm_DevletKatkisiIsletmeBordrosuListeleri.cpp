// The state-contribution payroll window: the printed lists and the spreadsheets.
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"

#include "payroll/contribution/KatkiPencereParcalari.h"

#include "core/lib/GridHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/BosListe.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiHesabi.h"
#include "payroll/contribution/KatkiRaporlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace nuvri {

// Builds the payroll window's printed lists and spreadsheets from the workplace grid and the
// month's student results. The lists share one path: rows of text are collected, a report handler
// is built from them, and listeyiSun writes the same rows to a list grid before opening a preview
// or exporting that grid. Student lists get their data from listeOgrencileri, which computes an
// open month but reads back a locked one. Separate payrolls per workplace leave that path and are
// gathered into one preview. A list without rows ends with neither preview nor spreadsheet.
std::vector<KatkiIsletmesi> Frm_DevletKatkisiIsletmeBordrosu::isaretliIsletmeler() const
{
    std::vector<KatkiIsletmesi> liste;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir) {
        if (m_sprIsletme->text(satir, 1) != u"1")
            continue;
        KatkiIsletmesi i;
        i.ad = m_sprIsletme->text(satir, 2);
        // Text that is not a whole number gives 0 here, since toLongLong reports no error unless
        // asked.
        i.personelSayisi = m_sprIsletme->text(satir, 6).toLongLong();
        liste.push_back(i);
    }
    return liste;
}

// Unlike isaretliIsletmeler, this takes the grid's rows whether marked or not, in their present
// order. The flag beside the cells is true only where column 13 holds exactly "2".
QList<IsletmeIzgaraSatiri> Frm_DevletKatkisiIsletmeBordrosu::isletmeIzgaraSatirlari() const
{
    QList<IsletmeIzgaraSatiri> satirlar;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir)
        satirlar.append(
            {KatkiSatirMetinleri(*m_sprIsletme, satir), m_sprIsletme->text(satir, 13) == u"2"});
    return satirlar;
}

// A database error is shown to the clerk here and comes back as an empty list. Callers therefore
// need no error handling of their own: no students means no rows, and listeyiSun stops on those.
std::vector<KatkiIsletmeSonucu> Frm_DevletKatkisiIsletmeBordrosu::listeOgrencileri()
{
    const ui::BusyCursor kum;
    mesajCercevesiniAc();
    std::vector<KatkiIsletmeSonucu> sonuc;
    try {
        const std::vector<KatkiIsletmesi> isletmeler = isaretliIsletmeler();
        // A locked month is read back without secenekler(), so the options now ticked in the
        // window cannot alter its lists. Only an open month is computed with them.
        if (m_donem.kilitli) {
            sonuc = KilitliOgrencileriOku(isletmeler, okullar(), ilerleme());
        } else {
            KatkiHesapSonucu hesap =
                KatkiOgrencileriniHesapla(isletmeler, okullar(), secenekler(), ilerleme());
            // Errors of the calculation do not stop the list: they are handed on for display, and
            // the workplaces that came out of the same run are still returned.
            hatalariEkle(hesap.hatalar);
            sonuc = std::move(hesap.isletmeler);
        }
    } catch (const db::Error& e) {
        // The frame opened by mesajCercevesiniAc is put away before the error message appears; the
        // normal way out does the same below.
        ustteGoster(m_fraMesaj, false);
        KatkiOkumaHatasiGoster(QStringLiteral("Katkı payı listesi hazırlanamadı."), e.message());
        return {};
    }
    ustteGoster(m_fraMesaj, false);
    return sonuc;
}

// Collected afresh for each report, so the heading follows what the window shows at that moment.
// The date is the list date chosen by the clerk, not today's, and the accounting unit's name is
// taken from the payment order panel even when that panel is not in use.
KatkiRaporBasligi Frm_DevletKatkisiIsletmeBordrosu::raporBasligi() const
{
    KatkiRaporBasligi b;
    b.okulAdi = RaporOkulAdi();
    b.donem = m_lblIslemAyi->text();
    b.listeTarihi = m_txtListeTarihi->date().toString(QStringLiteral("dd.MM.yyyy"));
    b.mudur = kurumAyarlari().gMudurAdi;
    b.mudurYardimcisi = kurumAyarlari().gKoordMudur;
    b.yardimciGorunsun = m_chkMudurYardimcisi->isChecked();
    b.muhasebeBirimAdi = m_odemeEmri->TXT_MUHASEBE_BIRIM_ADI()->text().trimmed();
    return b;
}

void Frm_DevletKatkisiIsletmeBordrosu::raporuGoster(const QString& duzen,
                                                    report::ReportHandler& isleyici,
                                                    const QString& disaAktarmaAdi)
{
    KatkiRaporunuGoster(this, duzen, isleyici, disaAktarmaAdi);
}

void Frm_DevletKatkisiIsletmeBordrosu::excelAktar(grid::SpreadGrid* izgara, const QString& dosyaAdi)
{
    KatkiExcelAktar(*izgara, dosyaAdi);
}

// `excelDosyasi` also decides the output: a file name exports the grid, an empty text opens the
// preview. `duzen`, `isleyici` and `disaAktarmaAdi` matter only for the preview, so the handler
// must already have been built from the same `satirlar`.
void Frm_DevletKatkisiIsletmeBordrosu::listeyiSun(grid::SpreadGrid* izgara,
                                                  const QList<QStringList>& satirlar,
                                                  const QString& excelDosyasi, const QString& duzen,
                                                  report::ReportHandler& isleyici,
                                                  const QString& disaAktarmaAdi)
{
    // Written before the check for emptiness, because the export takes its content from the grid
    // and not from `satirlar`.
    KatkiSatirlariniYaz(izgara, satirlar);
    if (satirlar.isEmpty())
        return;
    if (!excelDosyasi.isEmpty())
        excelAktar(izgara, excelDosyasi);
    else
        raporuGoster(duzen, isleyici, disaAktarmaAdi);
}

// Needs only the marked rows of the workplace grid. No student is read or computed, so there is no
// database error to catch here.
void Frm_DevletKatkisiIsletmeBordrosu::IsletmeBordrosuYazdir(bool excel)
{
    QList<QStringList> satirlar;
    for (int satir = 1; satir <= m_sprIsletme->maxRows(); ++satir)
        if (m_sprIsletme->text(satir, 1) == u"1")
            satirlar << KatkiSatirMetinleri(*m_sprIsletme, satir);
    AR_DevletKatkisiIsletmeBordrosu isleyici(satirlar, raporBasligi());
    listeyiSun(m_sprListe, satirlar, excel ? QStringLiteral("İşletme Bordrosu.xls") : QString(),
               QStringLiteral("AR_DevletKatkisiIsletmeBordrosu"), isleyici,
               AR_DevletKatkisiIsletmeBordrosu::disaAktarmaAdi());
}

void Frm_DevletKatkisiIsletmeBordrosu::BankaListesiYazdir(bool excel)
{
    // The workplace grid itself goes into bank order, and stays so.
    m_yukleniyor = true;
    // Sorting comes before isletmeIzgaraSatirlari, which walks the grid from top to bottom and so
    // passes the rows on in the order of column 4.
    SpreadKolonSirala(*m_sprIsletme, 4);
    // Lowered before the database is read, so the early return on an error cannot leave the flag
    // raised.
    m_yukleniyor = false;
    QList<QStringList> satirlar;
    try {
        satirlar = BankaListesiSatirlari(isletmeIzgaraSatirlari(), okullar());
    } catch (const db::Error& e) {
        // The return comes before listeyiSun, so a failed read leaves the list grid as it was,
        // though the workplace grid has already been sorted.
        KatkiOkumaHatasiGoster(QStringLiteral("Banka listesi hazırlanamadı."), e.message());
        return;
    }
    AR_DevletKatkisiBankaListesi isleyici(satirlar, raporBasligi());
    listeyiSun(m_sprListe, satirlar, excel ? QStringLiteral("Banka Listesi.xls") : QString(),
               QStringLiteral("AR_DevletKatkisiBankaListesi"), isleyici,
               AR_DevletKatkisiBankaListesi::disaAktarmaAdi());
}

void Frm_DevletKatkisiIsletmeBordrosu::OgrenciBordrosuYazdir(bool excel)
{
    const std::vector<KatkiIsletmeSonucu> isletmeler = listeOgrencileri();
    OgrenciListesiSecenekleri secenek;
    secenek.isletmeToplami = m_chkIsletmeToplami->isChecked();
    // Separate payrolls exist only in the preview. With `excel` set the tick is passed over and
    // the workplaces go into one spreadsheet.
    if (!excel && m_chkAyriAyri->isChecked()) {
        // One payroll per workplace, all of them in one preview.
        report::Collector toplayici = AR_BosListe();
        try {
            for (const KatkiIsletmeSonucu& is : isletmeler) {
                // The braces make a list of one workplace, so the row builder used for the
                // combined payroll serves here too.
                const QList<QStringList> satirlar =
                    OgrenciListesiSatirlari({is}, OgrenciListesi::Bordro, secenek);
                KatkiSatirlariniYaz(m_sprListeOgrenci, satirlar);
                // A workplace without rows adds nothing to the preview, and the loop goes on with
                // the next one.
                if (satirlar.isEmpty())
                    continue;
                AR_DevletKatkisiOgrenciBordrosu isleyici(satirlar, raporBasligi());
                // The report holds the address of `isleyici`, and both end with this pass of the
                // loop. The handler must come first, and the append must happen while both still
                // exist.
                report::Report rapor(
                    KatkiRaporDuzeni(QStringLiteral("AR_DevletKatkisiOgrenciBordrosu")), &isleyici);
                toplayici.append(rapor);
                m_sprListeOgrenci->setMaxRows(0);
            }
        } catch (const report::LayoutError& hata) {
            // One layout error gives up the whole preview, including the payrolls already
            // collected.
            RaporDuzeniHatasiGoster(hata.text());
            return;
        }
        if (!toplayici.isEmpty())
            AR_BosListeGoster(toplayici, this);
        return;
    }
    const QList<QStringList> satirlar =
        OgrenciListesiSatirlari(isletmeler, OgrenciListesi::Bordro, secenek);
    AR_DevletKatkisiOgrenciBordrosu isleyici(satirlar, raporBasligi());
    listeyiSun(m_sprListeOgrenci, satirlar,
               excel ? QStringLiteral("Öğrenci Bordrosu.xls") : QString(),
               QStringLiteral("AR_DevletKatkisiOgrenciBordrosu"), isleyici,
               AR_DevletKatkisiOgrenciBordrosu::disaAktarmaAdi());
}

void Frm_DevletKatkisiIsletmeBordrosu::OgrenciUcretTakipFormuYazdir()
{
    const QList<QStringList> satirlar =
        OgrenciListesiSatirlari(listeOgrencileri(), OgrenciListesi::UcretTakip);
    // The working school's amounts of the month.
    const DonemAyTablosu& t = donemAyTablosu();
    // The position of the working month in the month tables; the same index must serve all four
    // amounts, or the form would mix months.
    const int sira = oturum().gIslemAySirasi;
    // Filled by position: wage and contribution of the small workplace, then the same pair for the
    // large one. Exchanging two lines would still compile and print the wrong amounts.
    const KatkiAyTutarlari tutarlar{
        t.gKucukIsletmeOdenecekUcret[sira], t.gKucukIsletmeDevletKatkisi[sira],
        t.gBuyukIsletmeOdenecekUcret[sira], t.gBuyukIsletmeDevletKatkisi[sira]};
    AR_OgrenciUcretTakipFormu isleyici(satirlar, RaporOkulAdi(), m_lblIslemAyi->text(), tutarlar);
    // The empty file name makes listeyiSun open the preview; this form has no spreadsheet.
    listeyiSun(m_sprListeOgrenci, satirlar, QString(), QStringLiteral("AR_OgrenciUcretTakipFormu"),
               isleyici, AR_OgrenciUcretTakipFormu::disaAktarmaAdi());
}

void Frm_DevletKatkisiIsletmeBordrosu::OgrenciDekontListesiYazdir()
{
    OgrenciListesiSecenekleri secenek;
    // Read once and given to both the row builder and the report handler, so rows and report work
    // from the same choice.
    secenek.getirenler = m_optGetirenler->isChecked();
    const QList<QStringList> satirlar =
        OgrenciListesiSatirlari(listeOgrencileri(), OgrenciListesi::Dekont, secenek);
    // Dated with the current day, unlike the lists headed by raporBasligi, which carry the date
    // set in the window.
    AR_OgrenciDekontListesi isleyici(satirlar, RaporOkulAdi(), m_lblIslemAyi->text(),
                                     secenek.getirenler,
                                     QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    listeyiSun(m_sprListeOgrenci, satirlar, QString(), QStringLiteral("AR_OgrenciDekontListesi"),
               isleyici, AR_OgrenciDekontListesi::disaAktarmaAdi());
}

} // namespace nuvri
