// The contract's layout handlers.
#include "contracts/contract/SozlesmeRaporlari.h"

#include "contracts/contract/SozlesmeBilgileri.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/lib/MoneyHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"

#include <QRegularExpression>

namespace nuvri {

namespace {

// Fills the layouts of the contract with the data of the student, the workplace, the school and
// the working month. The front and signature handlers fill their page in satiriDoldur from the
// grid row they are given, while the two wage handlers work in reportStart because their text is
// the same for every student. Workplace details come through a shared card, so
// IsletmeBilgileriYukle has to run before isletmeKarti() is read. Both wage handlers find their
// month through calismaAySirasi.
constexpr int kIbanKutusu = 26;

// The front page's data fields (the captions stay).
const QStringList& onYuzAlanlari()
{
    // Holds each text field that satiriDoldur writes, apart from the IBAN boxes, which it clears
    // by number. A field added there belongs here as well; otherwise the layout's own text would
    // be printed whenever that field is skipped, as Field24 is when the workplace has no record.
    static const QStringList alanlar{
        QStringLiteral("TXT_OKUL_ADI"),           QStringLiteral("TXT_OKUL_NUMARASI"),
        QStringLiteral("TXT_ADI_SOYADI"),         QStringLiteral("TXT_TCKIMLIK_NO"),
        QStringLiteral("TXT_SINIFI"),             QStringLiteral("TXT_DOGUM_YERI"),
        QStringLiteral("TXT_DOGUM_TARIHI"),       QStringLiteral("TXT_BABA_ADI"),
        QStringLiteral("TXT_ANA_ADI"),            QStringLiteral("TXT_ALAN_DAL"),
        QStringLiteral("TXT_BASLAMA_TARIHI"),     QStringLiteral("TXT_TELEFONU"),
        QStringLiteral("TXT_OGRETMEN_ADI"),       QStringLiteral("TXT_OGRETMEN_IS_TELEFONU"),
        QStringLiteral("TXT_OGRETMEN_CEP_TELEFONU"), QStringLiteral("TXT_VELI_ADI"),
        QStringLiteral("TXT_DIGER"),              QStringLiteral("TXT_VELI_ADRESI"),
        QStringLiteral("TXT_VELI_EV_TELEFONU"),   QStringLiteral("TXT_VELI_CEP_TELEFONU"),
        QStringLiteral("TXT_VELI_EPOSTA_ADRESI"), QStringLiteral("TXT_ISLETME_ADI"),
        QStringLiteral("TXT_ISLETME_ADRESI"),     QStringLiteral("TXT_ISLETME_TELEFONU"),
        QStringLiteral("TXT_ISLETME_EPOSTA_ADRESI"), QStringLiteral("TXT_ISLETME_TEMSILCISI"),
        QStringLiteral("TXT_ISLETME_VERGI_NOSU"), QStringLiteral("TXT_ISLETME_SGK_NOSU"),
        QStringLiteral("TXT_ISLETME_IBAN_NOSU"),  QStringLiteral("Field24"),
        QStringLiteral("Label282")};
    return alanlar;
}

void isaretle(report::Report& rapor, const QString& ad, bool isaretli)
{
    // A layout without the named box is passed over silently.
    if (report::Control* c = rapor.control(ad))
        c->setChecked(isaretli);
}

// Joins the parts with a blank, leaving out the blank where a part is empty.
QString birlestir(const QString& a, const QString& b)
{
    return (a + u' ' + b).trimmed();
}

// Replaces every run of exactly `sayi` dots in the control's text.
void noktalariDegistir(report::Report& rapor, const QString& ad, int sayi, const QString& yeni)
{
    report::Control* c = rapor.control(ad);
    if (!c)
        return;
    // The look-behind and look-ahead refuse a neighbouring dot, so a count of 20 leaves a run of
    // 47 alone instead of replacing its first 20 dots. Each run of the exact length in the text is
    // replaced.
    const QRegularExpression bosluk(QStringLiteral("(?<!\\.)\\.{%1}(?!\\.)").arg(sayi));
    QString metin = c->value().toString();
    metin.replace(bosluk, yeni);
    c->setText(metin);
}

// The working month's position in the month table, when it addresses a month.
int calismaAySirasi()
{
    // 0 stands for "no month". Callers test for it before indexing the month table, whose
    // positions used here run from 1 to kAySayisi.
    const int sira = oturum().gIslemAySirasi;
    return sira >= 1 && sira <= DonemAyTablosu::kAySayisi ? sira : 0;
}

} // namespace

Ar_Sozlesme_OnYuz::Ar_Sozlesme_OnYuz(const grid::SpreadGrid& izgara, QString sozlesmeTarihi)
    : IzgaraBelgeIsleyicisi(izgara), m_sozlesmeTarihi(std::move(sozlesmeTarihi))
{
}

// Clears the whole page first, then fills it from the grid cells, the student's record, the school
// settings and the workplace card. The early return depends on that order: a student who is not
// found gets a page with empty data fields and no ticks.
void Ar_Sozlesme_OnYuz::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    for (const QString& ad : onYuzAlanlari())
        BelgeAlaniYaz(rapor, ad, QString());
    // All five boxes are cleared because the code below only ticks the one that applies in the
    // relationship group and may not reach the Kamu and Özel pair at all.
    for (const char* kutu : {"CHK_ANNE", "CHK_BABA", "CHK_DIGER", "ChkKamu", "ChkOzel"})
        isaretle(rapor, QString::fromLatin1(kutu), false);
    for (int i = 1; i <= kIbanKutusu; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_IBAN_%1").arg(i), QString());

    // The student is looked up by the school number in cell 2; the name printed further down still
    // comes from the grid's cells 3 and 4.
    const BelgeOgrencisi o = belgeOgrencisi(satir.hucre(2));
    if (!o.bulundu())
        return;

    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OKUL_ADI"), RaporOkulAdi());
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OKUL_NUMARASI"), satir.hucre(2));
    const QString isyeri = o.metin(QStringLiteral("ogr_calistigi_isyerinin_adi"));
    {
        // The workplace name is bound as a parameter, not joined into the SQL, so quotes in it do
        // no harm to the statement. The enclosing block ends the recordset's life before the
        // workplace is loaded again below.
        db::Recordset rs =
            ogrenciDb().openRecordset(QStringLiteral("SELECT * FROM isletme_Bilgisi WHERE ") +
                                          IsletmeAdiEsit(u"K_Adi") + QStringLiteral(" LIMIT 1"),
                                      db::RecordsetType::Snapshot, {isyeri});
        // With no matching workplace, Field24 and Label282 stay empty and neither ChkKamu nor
        // ChkOzel is ticked.
        if (!rs.eof()) {
            rs.moveFirst();
            // This is a local card read from the row just found, separate from the shared one used
            // for the TXT_ISLETME fields.
            const IsletmeKarti satirKarti = IsletmeKartiOku(rs);
            BelgeAlaniYaz(rapor, QStringLiteral("Field24"),
                          satirKarti.gEgitimSorumlusu + u'/' + satirKarti.gIsletmeTcKimlikNo);
            BelgeAlaniYaz(rapor, QStringLiteral("Label282"), satirKarti.gIsletmePersonelSayisi);
            // Only the exact text "1" counts as Kamu; any other value, an empty one included,
            // ticks ChkOzel.
            const bool kamu = satirKarti.gIsletmeTipi == QLatin1String("1");
            isaretle(rapor, QStringLiteral("ChkKamu"), kamu);
            isaretle(rapor, QStringLiteral("ChkOzel"), !kamu);
        }
    }

    const auto alan = [&](const char* sutun) { return o.metin(QString::fromLatin1(sutun)); };
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ADI_SOYADI"), birlestir(satir.hucre(3), satir.hucre(4)));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_TCKIMLIK_NO"), alan("Ogr_Mernis"));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SINIFI"), alan("Ogr_Sinif"));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_DOGUM_YERI"), alan("Ogr_nufus_Dogum_Yeri"));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_DOGUM_TARIHI"),
                  o.tarih(QStringLiteral("Ogr_nufus_Dogum_tarihi")));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_BABA_ADI"), alan("ogr_nufus_baba_adi"));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ANA_ADI"), alan("ogr_nufus_ana_adi"));
    const QString bolum = alan("ogr_bolum_adi");
    // Without a department the branch stands alone, so the text does not begin with a slash.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ALAN_DAL"),
                  bolum.isEmpty() ? alan("ogr_dali") : bolum + u'/' + alan("ogr_dali"));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_BASLAMA_TARIHI"), m_sozlesmeTarihi);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_TELEFONU"),
                  birlestir(alan("Ogr_CepTelAlanKodu"), alan("Ogr_CepTel")));

    const KurumAyarlari& ayar = kurumAyarlari();
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRETMEN_ADI"), ayar.gKoordMudur);
    // The caption is part of the field's own text and was wiped by the clearing above, so it is
    // written again together with the number. The same holds for the other fields with a caption
    // in front.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRETMEN_IS_TELEFONU"),
                  QStringLiteral("İş Telefonu:  ") + ayar.gKurumTel);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRETMEN_CEP_TELEFONU"),
                  QStringLiteral("Cep Telefonu: ") + ayar.gKoordMudurCepTel);

    BelgeAlaniYaz(rapor, QStringLiteral("TXT_VELI_ADI"),
                  birlestir(alan("Ogr_Veli_Adi"), alan("Ogr_Veli_Soyadi")));
    const QString yakinlik = alan("Ogr_Veli_Yakinlik");
    // Exactly one box is ticked. An empty or unknown relationship falls to CHK_DIGER, and
    // TXT_DIGER then shows the text as it was entered.
    switch (VeliYakinligiBul(yakinlik)) {
    case VeliYakinligi::Anne:
        isaretle(rapor, QStringLiteral("CHK_ANNE"), true);
        break;
    case VeliYakinligi::Baba:
        isaretle(rapor, QStringLiteral("CHK_BABA"), true);
        break;
    case VeliYakinligi::Diger:
        isaretle(rapor, QStringLiteral("CHK_DIGER"), true);
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_DIGER"), yakinlik);
        break;
    }
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_VELI_ADRESI"),
                  birlestir(alan("Ogr_Veli_Adresi1"), alan("Ogr_Veli_Adresi2")));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_VELI_EV_TELEFONU"), alan("Ogr_Veli_Ev_Tel"));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_VELI_CEP_TELEFONU"), alan("Ogr_Veli_CepTelefon"));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_VELI_EPOSTA_ADRESI"), alan("ogr_veliemail"));
    const QString iban = alan("Ogr_Ibanno");
    // One character goes into each box, character i - 1 into box i. Both limits are needed: a
    // 24-character value leaves boxes 25 and 26 empty, and anything past the 26th character is not
    // printed.
    for (int i = 1; i <= kIbanKutusu && i <= iban.size(); ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_IBAN_%1").arg(i), QString(iban.at(i - 1)));

    // Loads the shared card for this student's workplace; reading isletmeKarti() without this call
    // could print the details of a workplace loaded earlier.
    IsletmeBilgileriYukle(isyeri);
    const IsletmeKarti& kart = isletmeKarti();
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_ADI"), isyeri);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_ADRESI"), kart.gIsletmeAdresi);
    // A telephone of fewer than two characters, such as an empty text or a lone "-", counts as
    // missing and the mobile number is printed in its place.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_TELEFONU"),
                  kart.gIsletmeTelefon.size() < 2 ? kart.gIsletmeCepTel : kart.gIsletmeTelefon);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_EPOSTA_ADRESI"), kart.gIsletmeEMail);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_TEMSILCISI"), kart.gIsverenVekili);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_VERGI_NOSU"), kart.gIsletmeVergiNo);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_SGK_NOSU"),
                  QStringLiteral("SGK SİCİL NO. / BAĞ-KUR NO: ") + kart.gIsletmeSgkSicilNo);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_IBAN_NOSU"),
                  QStringLiteral("İŞ YERİ İBAN NO:   ") + kart.gIsletmeIbanNo);
}

Ar_Sozlesme_Imza::Ar_Sozlesme_Imza(const grid::SpreadGrid& izgara, QString listeTarihi,
                                   bool arkaTekSayfa)
    : IzgaraBelgeIsleyicisi(izgara), m_listeTarihi(std::move(listeTarihi)),
      m_arkaTekSayfa(arkaTekSayfa)
{
}

void Ar_Sozlesme_Imza::reportStart(report::Report& rapor)
{
    // The base class's own start work is kept by calling it first.
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    // The number is the page's place in a full set: one front page, six back pages and this one
    // make 8, while a single back page makes 3.
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_SAYFA"),
                  m_arkaTekSayfa ? QStringLiteral("Sayfa 3") : QStringLiteral("Sayfa 8"));
}

// Unlike the front page, this one does not look up the student's record: the workplace (cell 9)
// and the parent (cell 13) come straight from the grid row, and the rest from the workplace card,
// the school settings and the list date.
void Ar_Sozlesme_Imza::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    const QString isyeri = satir.hucre(9);
    IsletmeBilgileriYukle(isyeri);
    const IsletmeKarti& kart = isletmeKarti();
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_ADI"), isyeri);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OKUL_ADI"), RaporOkulAdi());
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_MUDUR_ADI"), kurumAyarlari().gMudurAdi);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISVEREN_ADI"), kart.gIsverenVekili);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISVEREN_GOREVI"), kart.gIsverenUnvan);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_VELI_ADI"), satir.hucre(13));
    for (int i = 1; i <= 3; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_LISTE_TARIHI%1").arg(i), m_listeTarihi);
    // The date goes into the running text of the clause, so only the dotted placeholder is
    // replaced: "15.09.2024" is printed as "15/09/2024". The placeholder must match the layout
    // character for character, or the text stays as it is. It is gone after one replacement, so
    // the page relies on each student getting a fresh layout.
    if (report::Control* madde = rapor.control(QStringLiteral("Label411"))) {
        QString metin = madde->value().toString();
        // replace changes the string it is called on, hence the copy; m_listeTarihi keeps its
        // points.
        metin.replace(QStringLiteral("……/…../……"), QString(m_listeTarihi).replace(u'.', u'/'));
        madde->setText(metin);
    }
}

// Puts the working month's wage into the dotted blanks of the common back page. It runs once per
// print, since the amount does not depend on the student.
void Ar_Sozlesme_Ucret::reportStart(report::Report& rapor)
{
    const int sira = calismaAySirasi();
    const QString ucret =
        TutarFormatlaBos(sira ? donemAyTablosu().gBuyukIsletmeOdenecekUcret.at(sira) : 0.0);
    // A text outside 2 to 19 characters leaves the dots as they are. The upper limit keeps the
    // amount shorter than the 20-dot blank, the shorter of the two lengths this handler is made
    // with.
    if (ucret.size() < 2 || ucret.size() > 19)
        return;
    // Both names are tried because one handler serves two layouts; noktalariDegistir does nothing
    // for a control that is absent or holds no run of that length.
    noktalariDegistir(rapor, QStringLiteral("Label310"), m_noktaSayisi, ucret);
    noktalariDegistir(rapor, QStringLiteral("LABEL_4"), m_noktaSayisi, ucret);
}

// Composes the whole paragraph around the rate and the wage. The ending after the percentage
// follows how the number is spoken in Turkish: 30 takes 'undan, and every other rate gets 'ından.
QString YazStajiUcretParagrafi(int oran, double ucret)
{
    return QStringLiteral("    (1/a) İşletmelerde mesleki eğitim gören/staj yapan öğrencilere, ") +
           QStringLiteral("mesleki eğitimin devam ettiği sürece yürürlükteki ") +
           QStringLiteral("asgari ücretin net tutarının %") + QString::number(oran) +
           (oran == 30 ? QStringLiteral("'undan az olmamak ")
                       : QStringLiteral("'ından az olmamak ")) +
           QStringLiteral("üzere ücret ödenir. Ücret, başlangıçta ") + TutarFormatlaBos(ucret) +
           QStringLiteral(" TL'dır. ") +
           QStringLiteral("Öğrenciye ödenecek ücret her türlü vergiden muaftır (Nuvri Sayılı Kanun, "
                          "Geçici madde 12). ") +
           QStringLiteral("(Nuvri sayılı Kanunun 12 nci maddesi yürürlükte kaldığı sürece birinci "
                          "fıkra yerine (1/a) fıkrası uygulanacaktır.)");
}

// Writes out the formula as text and calculates nothing. The rate appears twice and must be the
// same in both places, while the closing 30 is a fixed divisor and not the rate. For a net wage of
// 20000, a rate of 30 and 2 days of absence, the printed formula means 6000 - 6000 x 2 / 30 =
// 5600. ikiA adds the indented clause number.
QString YazStajiUcretFormulu(int oran, bool ikiA)
{
    const QString o = QString::number(oran);
    return (ikiA ? QStringLiteral("    (2/a) Ödenecek ücret = (Net Asg.ücret x %")
                 : QStringLiteral("Ödenecek ücret = (Net Asg.ücret x %")) +
           o + QStringLiteral(") -  (Net Asg.Ücr.x  %") + o +
           (ikiA ? QStringLiteral("  x Devamsız Gün Sayısı) / 30")
                 : QStringLiteral(" x Devamsız Gün Sayısı) / 30"));
}

void Ar_Sozlesme_ArkaYuz_TekSayfa_YazStaji::reportStart(report::Report& rapor)
{
    const int sira = calismaAySirasi();
    const DonemAyTablosu& t = donemAyTablosu();
    // Without a valid month the table is not touched and both figures are 0; the paragraphs are
    // still written with them.
    const int oran = sira ? t.gBuyukIsletmeOdenecekUcretOrani.at(sira) : 0;
    const double ucret = sira ? t.gBuyukIsletmeOdenecekUcret.at(sira) : 0.0;
    // Here whole labels are overwritten, unlike Ar_Sozlesme_Ucret, which edits the layout's own
    // text. The run of blanks before "iş günü" is the open space for the number of days and should
    // survive any rewording.
    BelgeAlaniYaz(rapor, QStringLiteral("LABEL_3"),
                  QStringLiteral("    (4) Staj süresi toplam      iş günü olup izinli ve raporlu "
                                 "olunan sürelerin fiilen tamamlanması gerekir.") +
                      QStringLiteral(" (Millî Eğitim Bakanlığı Ortaöğretim Kurumları "
                                     "Yönetmeliği, madde 127)."));
    // The paragraph and both formulas take the same rate, so the three labels cannot disagree.
    BelgeAlaniYaz(rapor, QStringLiteral("LABEL_4"), YazStajiUcretParagrafi(oran, ucret));
    BelgeAlaniYaz(rapor, QStringLiteral("LABEL_5"), YazStajiUcretFormulu(oran, false));
    BelgeAlaniYaz(rapor, QStringLiteral("LABEL_6"), YazStajiUcretFormulu(oran, true));
}

} // namespace nuvri
