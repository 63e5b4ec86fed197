// Workplaces from a spreadsheet through the window: type letters, official province and town,
// a district added once, banks mapped by id (5 and 105), the staff count, a known workplace's
// unmapped fields kept, and a too-long text refusing the save.
#include "tests/imports/ImportsTestSupport.h"
#include "tests/imports/tablo/TabloTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "imports/tablo/Frm_Isletme_Kayit_Excel.h"
#include "imports/tablo/IsletmeTablosu.h"
#include "imports/tablo/KolonAyarlari.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <memory>

namespace nuvri::test {
namespace {

using namespace nuvri::tablo;
using ui::Answer;

// Runs the workplace import window from a CSV file to the saved database rows, and checks the
// value rules on their own. SetUp seeds banks, provinces and towns; a test then writes its sheet
// with csvYaz, opens the window with pencere, reads the sheet, saves, and looks at the stored rows
// through isletme or satirlar. The path in m_dosya links csvYaz to pencere, so the sheet must be
// written before the window reads it.
class IsletmeTablosuTesti : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"), QStringLiteral("2023-2024"));
        kurumDb().execute(QStringLiteral("DELETE FROM Bankalar"));
        // One id has one digit and the other three, so a save that took a fixed two characters
        // from the choice would store 10 instead of 105 and fail.
        for (const auto& [id, ad] : {std::pair{5, "Ziraat"}, std::pair{105, "Halk"}})
            satirEkle(kurumDb(), QStringLiteral("Bankalar"),
                      {{QStringLiteral("Banka_ID"), id},
                       {QStringLiteral("Banka_Adi"), QString::fromUtf8(ad)},
                       {QStringLiteral("Banka_Subesi"), QStringLiteral("Merkez")}});
        yil().execute(QStringLiteral("DELETE FROM Meb_Il_Tablo"));
        yil().execute(QStringLiteral("DELETE FROM Meb_Ilce_Tablo"));
        satirEkle(yil(), QStringLiteral("Meb_Il_Tablo"),
                  {{QStringLiteral("Meb_Il_Kodu"), 1}, {QStringLiteral("Meb_Il_Adi"), QStringLiteral("ADANA")}});
        satirEkle(yil(), QStringLiteral("Meb_Il_Tablo"),
                  {{QStringLiteral("Meb_Il_Kodu"), 2}, {QStringLiteral("Meb_Il_Adi"), QStringLiteral("İZMİR")}});
        // Both towns have code 1 within their own province, so the town code alone does not
        // identify a town.
        satirEkle(yil(), QStringLiteral("Meb_Ilce_Tablo"),
                  {{QStringLiteral("Meb_Ilce_Il_Kodu"), 2}, {QStringLiteral("Meb_Ilce_Ilce_Kodu"), 1},
                   {QStringLiteral("Meb_Ilce_Ilce_Adi"), QStringLiteral("BORNOVA")}});
        satirEkle(yil(), QStringLiteral("Meb_Ilce_Tablo"),
                  {{QStringLiteral("Meb_Ilce_Il_Kodu"), 1}, {QStringLiteral("Meb_Ilce_Ilce_Kodu"), 1},
                   {QStringLiteral("Meb_Ilce_Ilce_Adi"), QStringLiteral("SEYHAN")}});
        m_dosya = m_tmp.file(QStringLiteral("işletmeler.csv"));
    }

    // Sheet columns: 1 name, 2 type, 3 phone, 4 staff, 5 district, 6 province, 7 town, 8 bank.
    void csvYaz(const QStringList& satirlar)
    {
        // On failure ASSERT_TRUE leaves only this helper, not the test that called it.
        QFile f(m_dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The byte order mark marks the text as UTF-8 for the Turkish letters. The literal is
        // split after it because a hex escape takes in every hex digit that follows, so the A and
        // d of "Ad" would be read as part of \xBF.
        f.write("\xEF\xBB\xBF" "Ad;Tip;Tel;Personel;Semt;İl;İlçe;Banka\r\n");
        for (const QString& s : satirlar)
            f.write(s.toUtf8() + "\r\n");
    }

    std::unique_ptr<Frm_Isletme_Kayit_Excel> pencere()
    {
        auto p = std::make_unique<Frm_Isletme_Kayit_Excel>();
        grid::SpreadGrid& a = *p->SPR_EXCEL_DOSYASI();
        // Each pair is a settings row and the sheet column it reads, except that row 1 holds the
        // first data row: 2 skips the header. For example {24, 6} takes the province from sheet
        // column 6, and it appears in column 23 of the workplace grid, one less than its settings
        // row.
        const std::pair<int, int> ayar[] = {{1, 2}, {2, 1}, {3, 2}, {6, 3}, {8, 4},
                                            {16, 5}, {24, 6}, {25, 7}, {29, 8}};
        for (const auto& [satir, kolon] : ayar)
            a.setText(satir, 2, QString::number(kolon));
        p->TXT_BILGI(0)->setText(m_dosya);
        return p;
    }

    void bankaSec(Frm_Isletme_Kayit_Excel& p, const QString& dosyadaki, const QString& secilen)
    {
        grid::SpreadGrid& b = *p.SPR_BANKALAR();
        // The text must match exactly. Without a match nothing is set and nothing is reported;
        // only a later check of K_BankaID would show it.
        for (int r = 1; r <= b.maxRows(); ++r)
            if (b.text(r, 1) == dosyadaki)
                b.setText(r, 2, secilen);
    }

    QStringList isletme(const QString& ad, const QString& alanlar)
    {
        // Column names cannot be bound, so alanlar goes into the SQL text while the name is a
        // bound parameter. Each record comes back as one string, its fields joined by "|" in the
        // order of alanlar.
        return satirlar(yil(), QStringLiteral("SELECT %1 FROM isletme_Bilgisi WHERE K_Adi = ?").arg(alanlar),
                        {ad});
    }

    QString m_dosya;
};

TEST_F(IsletmeTablosuTesti, ReadsNormalisesAndSavesWithBanksById)
{
    satirEkle(yil(), QStringLiteral("isletme_Bilgisi"),
              {{QStringLiteral("K_Adi"), QStringLiteral("Bilinen AŞ")},
               {QStringLiteral("K_Adresi1"), QStringLiteral("Eski adres")},
               {QStringLiteral("K_BankaIbanNo"), QStringLiteral("TR000")},
               {QStringLiteral("K_VergiNo"), QStringLiteral("123")}});
    csvYaz({QStringLiteral("Usta Ltd;Özel;0232 1;12 kişi;Kordon;izmir;bornova;Ziraat Merkez"),
            QStringLiteral("Belediye;devlet;0232 2;;kordon;İZMİR;seyhan;Halk"),
            QStringLiteral("Bilinen AŞ;resmi;0232 3;3;;adana;Seyhan;Ziraat Merkez"),
            QString(), QString(),
            QStringLiteral("Okul;Kamu;;;;;;")});
    auto p = pencere();
    p->CMD_BILGILERI_GETIR_Click();
    grid::SpreadGrid& g = *p->SPR_ISLETME();
    // Two blank lines stand before Okul, and it is still read: a gap that short does not end a
    // workplace sheet.
    ASSERT_EQ(g.maxRows(), 4);
    // Row 1 went through the panel: type list, official province and town.
    EXPECT_EQ(p->TXT_BILGI(2)->text(), QStringLiteral("Özel"));
    EXPECT_EQ(g.text(1, 23), QStringLiteral("İZMİR"));
    EXPECT_EQ(g.text(1, 24), QStringLiteral("BORNOVA"));

    p->CMD_KAYIT_EKRANI_Click();
    EXPECT_EQ(p->SPR_BANKALAR()->maxRows(), 3); // Ziraat Merkez once, Halk, and the empty text
    bankaSec(*p, QStringLiteral("Ziraat Merkez"), QStringLiteral("05-Ziraat Merkez"));
    bankaSec(*p, QStringLiteral("Halk"), QStringLiteral("105-Halk Merkez"));
    // The save asks a question, so the answer has to be queued before the call.
    m_diyalog.queueAnswer(Answer::Yes);
    p->IsletmeleriKaydet();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("4 işletme kaydedildi."));

    EXPECT_EQ(isletme(QStringLiteral("Usta Ltd"),
                      QStringLiteral("K_isletme_Tipi, K_Telefon, K_Personel_Sayisi, K_Semt, K_il, K_ilce, K_BankaID")),
              QStringList{QStringLiteral("0|0232 1|12|Kordon|İZMİR|BORNOVA|5")});
    // A town outside the province found stays empty; bank 105 keeps all its digits.
    EXPECT_EQ(isletme(QStringLiteral("Belediye"),
                      QStringLiteral("K_isletme_Tipi, K_Semt, K_il, ifnull(K_ilce, ''), K_BankaID")),
              QStringList{QStringLiteral("1|Kordon|İZMİR||105")});
    // The sheet has both "Kordon" and "kordon"; the second finds the district added for the first,
    // so there is one row and one spelling.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM Semtler WHERE Semt_Adi = 'Kordon'")),
              QStringList{QStringLiteral("1")});
    // The known workplace keeps what the sheet does not map.
    EXPECT_EQ(isletme(QStringLiteral("Bilinen AŞ"),
                      QStringLiteral("K_isletme_Tipi, K_Adresi1, K_BankaIbanNo, K_VergiNo, K_il, K_ilce, K_BankaID")),
              QStringList{QStringLiteral("1|Eski adres|TR000|123|ADANA|SEYHAN|5")});
    EXPECT_EQ(isletme(QStringLiteral("Okul"), QStringLiteral("K_isletme_Tipi")), QStringList{QStringLiteral("1")});

    // Typed in the panel: the address box writes its field although it is not mapped.
    g.goToCell(3, 1);
    // The panel edits the current row, so the move to row 3, Bilinen AŞ, has to come first.
    p->TXT_BILGI(13)->setText(QStringLiteral("Yeni adres"));
    m_diyalog.queueAnswer(Answer::Yes);
    p->IsletmeleriKaydet();
    // The single-element list also shows that saving again updated the workplace instead of adding
    // a second row with its name.
    EXPECT_EQ(isletme(QStringLiteral("Bilinen AŞ"), QStringLiteral("K_Adresi1, K_VergiNo")),
              QStringList{QStringLiteral("Yeni adres|123")});
}

TEST_F(IsletmeTablosuTesti, TooLongTextRefusesTheWholeSave)
{
    // The district has 51 characters, one over the limit. The valid row comes first, so finding
    // neither name afterwards shows that no part of the sheet is kept.
    csvYaz({QStringLiteral("Kısa;Özel;1;;;;;"),
            QStringLiteral("Uzun;Özel;1;;") + QString(51, QLatin1Char('x')) + QStringLiteral(";;;")});
    auto p = pencere();
    p->CMD_BILGILERI_GETIR_Click();
    m_diyalog.queueAnswer(Answer::Yes);
    p->IsletmeleriKaydet();
    const QString m = m_diyalog.lastMessage().message.text;
    // "Satır 2" counts rows of the workplace grid; with the header, the same workplace is on row 3
    // of the sheet.
    EXPECT_TRUE(m.startsWith(QStringLiteral("Satır 2, \"Semt\" sütunu en çok 50 karakter"))) << m.toStdString();
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM isletme_Bilgisi WHERE K_Adi IN ('Kısa', 'Uzun')")),
              QStringList{QStringLiteral("0")});
}

TEST(IsletmeTablosu, ValueRules)
{
    for (const char* kamu : {"Kamu", "devlet", "resmi", "Resmî"})
        EXPECT_EQ(IsletmeTipiMetni(QString::fromUtf8(kamu)), QStringLiteral("Kamu")) << kamu;
    // Empty or unknown text falls back to "Özel" instead of being refused.
    for (const char* ozel : {"Özel", "", "şahıs"})
        EXPECT_EQ(IsletmeTipiMetni(QString::fromUtf8(ozel)), QStringLiteral("Özel")) << ozel;
    // Only a number at the very start counts, so leading text gives 0, and a comma is taken as the
    // decimal sign.
    EXPECT_EQ(BastakiSayi(QStringLiteral("12 kişi")), 12);
    EXPECT_EQ(BastakiSayi(QStringLiteral("kişi 12")), 0);
    EXPECT_EQ(BastakiSayi(QStringLiteral("2,5")), 2.5);
}

} // namespace
} // namespace nuvri::test
