// Two clerks on one data folder with the same teacher's tracked forms: one has the follow-up
// list open while the other scans a returned form on another computer (a connection of its
// own to the year database) or saves from a list of his own. A save or a delete acts on the
// forms as its list showed them: what the other stored is never undone unseen.
#include "coordination/tracking/EvrakTakibi.h"
#include "coordination/tracking/frmBarkodOnayListesi.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/coordination/tracking/EvrakTakipTestOrtami.h"

#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace nuvri::test {
namespace {

using Kolon = frmBarkodOnayListesi::Kolon;

const QString kTamam = QStringLiteral("Kayıt İşlemi Tamamlanmıştır.");

class AnotherClerkEvrak : public EvrakPencereTesti {
protected:
    void SetUp() override
    {
        EvrakPencereTesti::SetUp();
        // Ayşe's March forms; the list shows 07, 04, 01 in that order.
        m_07 = evrak(QStringLiteral("07"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                     QDate(2025, 3, 20));
        m_04 = evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                     QDate(2025, 3, 15));
        m_01 = evrak(QStringLiteral("01"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"),
                     QDate(2025, 3, 4));
        db().execute(QStringLiteral("UPDATE EvrakTakibi SET Belge_Durumu = 1, Okula_Teslim_Tarihi = '2025-03-06' "
                                    "WHERE Barkod_Kodu = ?"),
                     {m_01});
        devam(QStringLiteral("      0012"), 2025, 3, QStringLiteral("H"));
        devam(QStringLiteral("      0015"), 2025, 3, QStringLiteral("H"));
        m_ikinci = std::make_unique<db::Database>(db::Database::open(YilVeritabaniYolu()));
    }
    void TearDown() override
    {
        m_ikinci.reset();
        EvrakPencereTesti::TearDown();
    }
    // A clerk's list of Ayşe's March forms, with the delivery date of newly ticked forms.
    static std::unique_ptr<frmBarkodOnayListesi> katip()
    {
        auto w = std::make_unique<frmBarkodOnayListesi>();
        w->resize(1320, 760);
        w->show();
        w->teslimTarihi()->setDate(QDate(2025, 3, 28));
        EXPECT_EQ(sutun(*w->spBelgeler(), Kolon::kBarkod), (QStringList{QStringLiteral("0730000001"),
                                                                         QStringLiteral("0430000001"),
                                                                         QStringLiteral("0130000001")}));
        return w;
    }
    static void kaydet(frmBarkodOnayListesi& w) { w.findChild<QPushButton*>(QStringLiteral("cmdKayit"))->click(); }
    static void sil(frmBarkodOnayListesi& w) { w.findChild<QPushButton*>(QStringLiteral("cmdIptal"))->click(); }
    // The other computer's scan of a returned form.
    void tara(const QString& kod, const QDate& tarih) { ASSERT_TRUE(BarkodOnayla(*m_ikinci, kod, tarih).evrak); }
    QStringList dokum() const { return evrakDurumlari() + devamIsaretleri(); }
    QString sonMesaj() const { return m_diyalog.lastMessage().message.text; }

    QString m_07, m_04, m_01;
    std::unique_ptr<db::Database> m_ikinci;
};

// The other clerk acts on a form the list left alone: by a scan, or by a save of his own list.
// The list's save writes the forms its clerk changed and keeps the other's: the attendance
// form he returned stays returned with its day, and its month's attendance stays received.
TEST_F(AnotherClerkEvrak, TheOtherClerksStateOfAFormTheListLeftAloneIsKept)
{
    const std::pair<const char*, std::function<void()>> digerleri[] = {
        {"scan", [this] { tara(m_04, QDate(2025, 4, 2)); }},
        {"list",
         [this] {
             const auto b = katip();
             b->teslimTarihi()->setDate(QDate(2025, 4, 2));
             hucreyeTikla(*b->spBelgeler(), 2, Kolon::kGeldi);
             kaydet(*b);
         }},
    };
    for (const auto& [ad, diger] : digerleri) {
        SCOPED_TRACE(ad);
        db().execute(QStringLiteral("UPDATE EvrakTakibi SET Belge_Durumu = 0, Okula_Teslim_Tarihi = NULL "
                                    "WHERE Barkod_Kodu <> ?"),
                     {m_01});
        db().execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = 'H'"));
        m_diyalog.clear();
        const auto a = katip();
        ASSERT_FALSE(a->spBelgeler()->isChecked(2, Kolon::kGeldi));
        diger();
        ASSERT_EQ(evrakDurumu(m_04), m_04 + QStringLiteral("|1|02.04.2025"));

        // A, whose list still shows the attendance form unreturned, returns the 07 form.
        hucreyeTikla(*a->spBelgeler(), 1, Kolon::kGeldi);
        kaydet(*a);
        EXPECT_EQ(m_diyalog.lastMessage().message.text, kTamam);
        EXPECT_EQ(evrakDurumlari(), (QStringList{m_01 + QStringLiteral("|1|06.03.2025"),
                                                 m_04 + QStringLiteral("|1|02.04.2025"),
                                                 m_07 + QStringLiteral("|1|28.03.2025")}));
        EXPECT_EQ(devamIsaretleri(),
                  (QStringList{QStringLiteral("0012|2025|3|E"), QStringLiteral("0015|2025|3|E")}));
        // A's list shows the forms as stored now.
        EXPECT_TRUE(a->spBelgeler()->isChecked(2, Kolon::kGeldi));
        EXPECT_EQ(a->spBelgeler()->date(2, Kolon::kTeslimTarihi), QDate(2025, 4, 2));
    }
}

// A form the list's clerk changed himself, that the other changed since: nothing of the save is
// written, the message names the form with the stored value and his own and his other changes,
// and the list shows the forms as stored; his next save starts from there.
TEST_F(AnotherClerkEvrak, AFormBothChangedRefusesTheWholeSave)
{
    const auto a = katip();
    tara(m_04, QDate(2025, 4, 2));
    const QStringList once = dokum();

    hucreyeTikla(*a->spBelgeler(), 1, Kolon::kGeldi);  // 07, not touched by the other
    hucreyeTikla(*a->spBelgeler(), 2, Kolon::kGeldi);  // 04, returned by the other's scan meanwhile
    kaydet(*a);

    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    for (const QString& parca :
         {QStringLiteral("Kayıt İşlemi Yapılamadı."), QStringLiteral("Görev Formları, Koordinatör Öğretmen: Ayşe Kaya"),
          QStringLiteral("- Barkod 0430000001 (Devam Devamsızlık Bildirme Formu, Alfa, 15.03.2025), Okula Teslim "
                         "Tarihi: kayıtlı değer \"02.04.2025\", sizin girdiğiniz \"28.03.2025\""),
          QStringLiteral("Kaydedilmeyen diğer değişiklikleriniz:"),
          QStringLiteral("- Barkod 0430000001 (Devam Devamsızlık Bildirme Formu, Alfa, 15.03.2025), Belge Geldi: "
                         "\"Evet\""),
          QStringLiteral("- Barkod 0730000001 (Çırak Öğrenciler İçin Öğretmen Görev Formu, Alfa, 20.03.2025), Belge "
                         "Geldi: \"Evet\""),
          QStringLiteral("Hiçbir bilgi kaydedilmedi.")})
        EXPECT_TRUE(m.text.contains(parca)) << m.text.toStdString();
    grid::SpreadGrid& b = *a->spBelgeler();
    EXPECT_FALSE(b.isChecked(1, Kolon::kGeldi));
    EXPECT_TRUE(b.isChecked(2, Kolon::kGeldi));
    EXPECT_EQ(b.date(2, Kolon::kTeslimTarihi), QDate(2025, 4, 2));

    hucreyeTikla(b, 1, Kolon::kGeldi);
    kaydet(*a);
    EXPECT_EQ(sonMesaj(), kTamam);
    EXPECT_EQ(evrakDurumu(m_07), m_07 + QStringLiteral("|1|28.03.2025"));
    EXPECT_EQ(evrakDurumu(m_04), m_04 + QStringLiteral("|1|02.04.2025"));
}

// The clerk unticks a form he saw returned on 6 March; the other scanned it again since, on
// 9 April: the form came back after all, and the untick is refused rather than written under
// the other's date.
TEST_F(AnotherClerkEvrak, UntickingAFormScannedAgainMeanwhileIsRefused)
{
    const auto a = katip();
    ASSERT_TRUE(a->spBelgeler()->isChecked(3, Kolon::kGeldi));
    tara(m_01, QDate(2025, 4, 9));
    const QStringList once = dokum();
    hucreyeTikla(*a->spBelgeler(), 3, Kolon::kGeldi);
    kaydet(*a);
    EXPECT_EQ(dokum(), once);
    EXPECT_EQ(evrakDurumu(m_01), m_01 + QStringLiteral("|1|09.04.2025"));
    for (const QString& parca :
         {QStringLiteral("- Barkod 0130000001 (Günlük Rehberlik Görev Formu, Beta, 04.03.2025), Okula Teslim Tarihi: "
                         "kayıtlı değer \"09.04.2025\", sizin girdiğiniz \"06.03.2025\""),
          QStringLiteral("- Barkod 0130000001 (Günlük Rehberlik Görev Formu, Beta, 04.03.2025), Belge Geldi: "
                         "\"Hayır\"")})
        EXPECT_TRUE(sonMesaj().contains(parca)) << sonMesaj().toStdString();
}

// The other clerk returned the form just as this one does: there is nothing to refuse.
TEST_F(AnotherClerkEvrak, AFormTheOtherStoredJustAsTheClerkChangedItIsNoClash)
{
    const auto a = katip();
    tara(m_04, QDate(2025, 3, 28));
    hucreyeTikla(*a->spBelgeler(), 2, Kolon::kGeldi);
    kaydet(*a);
    EXPECT_EQ(sonMesaj(), kTamam);
    EXPECT_EQ(evrakDurumu(m_04), m_04 + QStringLiteral("|1|28.03.2025"));
    EXPECT_EQ(devamIsaretleri(), (QStringList{QStringLiteral("0012|2025|3|E"), QStringLiteral("0015|2025|3|E")}));
}

// A form deleted from the other clerk's list: a change of it is refused and named, nothing else
// written, and the list no longer shows it.
TEST_F(AnotherClerkEvrak, AFormDeletedMeanwhileIsNotWrittenBack)
{
    const auto a = katip();
    const auto b = katip();
    b->spBelgeler()->setChecked(2, Kolon::kIptal, true);
    sil(*b);
    ASSERT_EQ(evrakDurumu(m_04), QString());
    const QStringList once = dokum();

    hucreyeTikla(*a->spBelgeler(), 1, Kolon::kGeldi);
    hucreyeTikla(*a->spBelgeler(), 2, Kolon::kGeldi);
    kaydet(*a);
    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    for (const QString& parca :
         {QStringLiteral("- Barkod 0430000001 (Devam Devamsızlık Bildirme Formu, Alfa, 15.03.2025): başka bir "
                         "kullanıcı sildi"),
          QStringLiteral("- Barkod 0430000001 (Devam Devamsızlık Bildirme Formu, Alfa, 15.03.2025), Okula Teslim "
                         "Tarihi: \"28.03.2025\""),
          QStringLiteral("- Barkod 0730000001 (Çırak Öğrenciler İçin Öğretmen Görev Formu, Alfa, 20.03.2025), Belge "
                         "Geldi: \"Evet\"")})
        EXPECT_TRUE(sonMesaj().contains(parca)) << sonMesaj().toStdString();
    EXPECT_EQ(sutun(*a->spBelgeler(), Kolon::kBarkod), (QStringList{m_07, m_01}));
}

// A delete of ticked forms: one the other scanned since refuses the delete, nothing deleted;
// one the other deleted already is simply gone.
TEST_F(AnotherClerkEvrak, DeletingAFormReturnedMeanwhileIsRefused)
{
    const auto a = katip();
    const auto b = katip();
    a->spBelgeler()->setChecked(1, Kolon::kIptal, true);
    a->spBelgeler()->setChecked(2, Kolon::kIptal, true);
    tara(m_04, QDate(2025, 4, 2));
    const QStringList once = dokum();
    sil(*a);
    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Kayıt Çakışması"));
    for (const QString& parca :
         {QStringLiteral("- Barkod 0430000001 (Devam Devamsızlık Bildirme Formu, Alfa, 15.03.2025), Belge Geldi: "
                         "kayıtlı değer \"Evet\", sizin girdiğiniz \"Hayır\""),
          QStringLiteral("- Barkod 0430000001 (Devam Devamsızlık Bildirme Formu, Alfa, 15.03.2025): silinmedi")})
        EXPECT_TRUE(sonMesaj().contains(parca)) << sonMesaj().toStdString();
    // The list shows the returned form, its deletion tick cleared.
    EXPECT_TRUE(a->spBelgeler()->isChecked(2, Kolon::kGeldi));
    EXPECT_FALSE(a->spBelgeler()->isChecked(2, Kolon::kIptal));

    // B deletes the 07 form; A's delete of it, from the list before, has nothing left to do.
    b->spBelgeler()->setChecked(1, Kolon::kIptal, true);
    sil(*b);
    a->spBelgeler()->setChecked(1, Kolon::kIptal, true);
    m_diyalog.clear();
    sil(*a);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_EQ(evrakDurumlari(), (QStringList{m_01 + QStringLiteral("|1|06.03.2025"),
                                             m_04 + QStringLiteral("|1|02.04.2025")}));
}

}  // namespace
}  // namespace nuvri::test
