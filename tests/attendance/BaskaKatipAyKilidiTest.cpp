// Two clerks on one data folder: this program's entry window was prepared with March 2024 open
// (listed, the clerk's code typed), and another clerk, on a computer of his own, locks March
// before the save. Each way the entry windows write a month reads the lock inside the
// transaction that writes: nothing of March is written (its attendance and insurance rows stay
// byte-identical), the clerk is told the month was locked since, and the window shows it
// locked. The same save into a month nobody locked is stored as ever.
#include "attendance/entry/DevamsizlikGirisi.h"
#include "attendance/entry/Frm_TopluDevamsizlikIsleme.h"
#include "attendance/entry/frmOgrenciDevamsizlikIsleme.h"
#include "core/settings/DonemAyTablosu.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/attendance/DevamTestOrtami.h"

#include <functional>
#include <memory>
#include <ostream>

using namespace nuvri;
using namespace nuvri::test;

namespace {

constexpr int kMart = 7; // March 2024 in the month table

class BaskaKatipAyKilidi;

// A window made ready for the save, and what the case looks at afterwards.
struct Hazirlik {
    std::shared_ptr<QWidget> pencere;
    std::function<void()> kaydet;
    std::function<bool()> kilitliGorunur; // the window shows March locked
    std::function<bool()> yazildi;        // the save was stored
};

struct KayitYolu {
    const char* ad;
    Hazirlik (*hazirla)(BaskaKatipAyKilidi&);
    QString mesajdaGecen; // what the message names besides the month
};

void PrintTo(const KayitYolu& yol, std::ostream* os)
{
    *os << yol.ad;
}

class BaskaKatipAyKilidi : public DevamTestOrtami, public ::testing::WithParamInterface<KayitYolu> {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        ogretmenEkle(QStringLiteral("Ahmet"), QStringLiteral("Yıldız"));
        isletmeGunuEkle(QStringLiteral("PZT-SAL"), QStringLiteral("1100000"));
        m_ayse = kisi(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"),
                      QStringLiteral("12345678901"));
        m_can = kisi(QStringLiteral("0007"), QStringLiteral("Can"), QStringLiteral("Er"),
                     QStringLiteral("22222222222"));
        for (OgrenciTanimi* o : {&m_ayse, &m_can}) {
            o->gunKodu = QStringLiteral("PZT-SAL");
            ogrenciEkle(*o);
            koordinatorYap(*o, QStringLiteral("Ahmet Yıldız"));
            hesapla(*o);
        }
        // Typed since the month was computed: a recompute of March would store other days.
        devamYaz(m_ayse, 2024, 3, gunler({{5, QStringLiteral("X")}}));
    }

    // The clerk's change in every case: Ayşe absent at the workplace on Monday the 4th.
    bool ayseninDorduGirildi()
    {
        const std::optional<DevamSatiri> s = devamSatiri(m_ayse.no, 2024, 3);
        return s && s->isletme.at(3) == u'X';
    }

public:
    // By teacher and workplace: Can in row 1, Ayşe in row 2.
    static Hazirlik ogretmenPenceresi(BaskaKatipAyKilidi& t, bool detay)
    {
        auto w = std::make_shared<DevamsizlikGirisi>();
        w->show();
        EXPECT_EQ(w->sprOgrenci()->maxRows(), 2);
        Hazirlik h;
        h.pencere = w;
        if (detay) {
            w->DetayiAc(2);
            h.kaydet = [w] {
                w->spr_DevamDetay()->setText(1, 1 + 4, QStringLiteral("x"));
                w->DetayHucresiDegisti(1, 1 + 4);
                w->DetayiKaydet();
            };
        } else {
            h.kaydet = [w] {
                constexpr int c = DevamsizlikGirisi::IlkGunSutunu + 3;
                w->sprOgrenci()->setText(2, c, QStringLiteral("x"));
                w->OgrenciHucresiDegisti(2, c);
            };
        }
        // Every row closed, Can's untouched one as well.
        h.kilitliGorunur = [w] {
            grid::SpreadGrid& g = *w->sprOgrenci();
            for (int r = 1; r <= 2; ++r)
                if (!g.isLocked(r, DevamsizlikGirisi::IlkGunSutunu + 3) ||
                    !g.isLocked(r, DevamsizlikGirisi::GeldiSutunu))
                    return false;
            return true;
        };
        h.yazildi = [&t] { return t.ayseninDorduGirildi(); };
        return h;
    }

    // By class: 11-A ticked (Can in row 1, Ayşe in row 2), listed or not yet.
    static Hazirlik topluPencere(BaskaKatipAyKilidi& t, bool listele)
    {
        using F = Frm_TopluDevamsizlikIsleme;
        auto w = std::make_shared<F>();
        w->show();
        w->SPR_SINIF()->setChecked(1, 1, true);
        Hazirlik h;
        h.pencere = w;
        if (listele) {
            w->OgrencileriGoster();
            EXPECT_EQ(w->sprOgrenci()->maxRows(), 2);
            h.kaydet = [w, &t] {
                w->sprOgrenci()->setText(2, F::IlkGunSutunu + 3, QStringLiteral("x"));
                w->OgrenciHucresiDegisti(2, F::IlkGunSutunu + 3);
                w->sprOgrenci()->setChecked(2, F::IsaretSutunu, true);
                t.m_dialoglar.queueAnswer(ui::Answer::Yes);
                w->SeciliOgrencileriKaydet();
            };
            h.yazildi = [&t] { return t.ayseninDorduGirildi(); };
        } else {
            // The listing refreshes every student's insured days: a write of the month too.
            h.kaydet = [w] { w->OgrencileriGoster(); };
            h.yazildi = [w] { return w->sprOgrenci()->maxRows() == 2; };
        }
        // Not listed, and a new listing refused as a locked month's is.
        h.kilitliGorunur = [w, &t] {
            if (w->sprOgrenci()->maxRows() != 0)
                return false;
            w->OgrencileriGoster();
            return w->sprOgrenci()->maxRows() == 0 &&
                   t.m_dialoglar.lastMessage().message.text == AyKilitliMesaji();
        };
        return h;
    }

    // One student's year, opened from his record window.
    static Hazirlik ogrenciYili(BaskaKatipAyKilidi& t)
    {
        using F = frmOgrenciDevamsizlikIsleme;
        auto kayit = std::make_shared<KayitPenceresi>(t.m_ayse.no, t.m_ayse.adi, t.m_ayse.soyadi,
                                                      t.m_ayse.isyeri);
        auto* w = new F(kayit.get());
        w->show();
        Hazirlik h;
        h.pencere = kayit;
        const int satir = 2 * kMart - 1; // March's workplace row
        h.kaydet = [w] {
            w->v1()->setText(satir, F::IlkGunSutunu + 3, QStringLiteral("x"));
            w->HucreDegisti(satir, F::IlkGunSutunu + 3);
            w->Kaydet();
        };
        h.kilitliGorunur = [w] {
            return w->v1()->text(satir + 1, F::AySutunu) == QStringLiteral("(Ay Kilitli)") &&
                   w->v1()->isLocked(satir, F::IlkGunSutunu + 3);
        };
        h.yazildi = [&t] { return t.ayseninDorduGirildi(); };
        return h;
    }

    OgrenciTanimi m_ayse;
    OgrenciTanimi m_can;
};

const KayitYolu kYollar[] = {
    {"OgretmenSatiri",
     [](BaskaKatipAyKilidi& t) { return BaskaKatipAyKilidi::ogretmenPenceresi(t, false); },
     QStringLiteral("0042 Ayşe Işık öğrencisinin devamsızlıkları kaydedilmedi")},
    {"OgretmenDetayi",
     [](BaskaKatipAyKilidi& t) { return BaskaKatipAyKilidi::ogretmenPenceresi(t, true); },
     QStringLiteral("0042 Ayşe Işık öğrencisinin devamsızlıkları kaydedilmedi")},
    {"TopluKayit", [](BaskaKatipAyKilidi& t) { return BaskaKatipAyKilidi::topluPencere(t, true); },
     QStringLiteral("kaydedilemedi; bu öğrencilerin kayıtları değiştirilmedi:\n\n0042 Ayşe Işık")},
    {"TopluListeleme",
     [](BaskaKatipAyKilidi& t) { return BaskaKatipAyKilidi::topluPencere(t, false); }, QString()},
    {"OgrencininYili", &BaskaKatipAyKilidi::ogrenciYili,
     QStringLiteral("0042 Ayşe Işık öğrencisinin devamsızlıkları kaydedilmedi")},
};

} // namespace

TEST_P(BaskaKatipAyKilidi, AMonthLockedSinceThePreparationIsNotWrittenAndShownLocked)
{
    const Hazirlik h = GetParam().hazirla(*this);
    const QStringList once = devamVeSgk();
    m_dialoglar.clear();
    BaskaKatipAyiKilitler(2024, 3);
    ASSERT_EQ(donemAyTablosu().gAyKilit[kMart], 0);

    h.kaydet();
    EXPECT_EQ(devamVeSgk(), once);
    ASSERT_FALSE(m_dialoglar.messages().isEmpty());
    const ui::Message& m = m_dialoglar.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Uyarı"));
    EXPECT_TRUE(m.text.startsWith(martKilitlendiMesaji())) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(GetParam().mesajdaGecen)) << m.text.toStdString();
    // Told once: the month counts as locked from then on.
    EXPECT_EQ(m.text.count(QStringLiteral("Mart 2024")), 1) << m.text.toStdString();
    EXPECT_NE(donemAyTablosu().gAyKilit[kMart], 0);
    EXPECT_TRUE(h.kilitliGorunur());
    EXPECT_EQ(devamVeSgk(), once);
}

TEST_P(BaskaKatipAyKilidi, TheSameSaveIntoAMonthNobodyLockedIsStored)
{
    const Hazirlik h = GetParam().hazirla(*this);
    m_dialoglar.clear();
    h.kaydet();
    EXPECT_TRUE(h.yazildi());
    for (const auto& d : m_dialoglar.messages())
        EXPECT_FALSE(d.message.text.contains(QStringLiteral("kilit"), Qt::CaseInsensitive))
            << d.message.text.toStdString();
    EXPECT_EQ(donemAyTablosu().gAyKilit[kMart], 0);
    EXPECT_FALSE(h.kilitliGorunur());
}

INSTANTIATE_TEST_SUITE_P(YazmaYollari, BaskaKatipAyKilidi, ::testing::ValuesIn(kYollar),
                         [](const ::testing::TestParamInfo<KayitYolu>& i) {
                             return std::string(i.param.ad);
                         });
