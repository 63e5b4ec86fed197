// A small school for the month tools: four students of April 2024 that cover a full month
// with an absence, a missing workplace, an earlier workplace beside a current one without an
// entry date, and an entry inside the month.
#pragma once

#include "core/startup/OturumBilgisi.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include <QStringList>

#include <initializer_list>

namespace nuvri::test {

// Converts the literals from UTF-8, so Turkish letters survive, and keeps their order for
// comparison with other lists.
inline QStringList metinler(std::initializer_list<const char*> liste)
{
    QStringList sonuc;
    for (const char* m : liste)
        sonuc << QString::fromUtf8(m);
    return sonuc;
}

// Stores four students once per test and keeps their definitions as members for later calls.
// Editing a member after SetUp does not by itself change the row already stored.
class AyAraclariOrtami : public SigortaTestOrtami {
protected:
    void SetUp() override
    {
        SigortaTestOrtami::SetUp();
        m_ayse.no = QStringLiteral("0042");
        m_can = kisi(QStringLiteral("0007"), QStringLiteral("Can"), QStringLiteral("Demir"),
                     QStringLiteral("10-B"), QStringLiteral("22222222222"));
        m_can.isyeri.clear();
        m_ece = kisi(QStringLiteral("0100"), QStringLiteral("Ece"), QStringLiteral("Şahin"),
                     QStringLiteral(" 11-A "), QStringLiteral("33333333333"));
        // With no entry date here, the only dates Ece has are those of the earlier workplace added
        // below, 1 September 2023 to 10 April 2024.
        m_ece.giris.clear();
        m_deniz = kisi(QStringLiteral("0055"), QStringLiteral("Deniz"), QStringLiteral("Öz"),
                       QStringLiteral("12-C"), QStringLiteral("44444444444"));
        // Day first: 15 April 2024, which leaves 16 calendar days of the month, the 15th included.
        m_deniz.giris = QStringLiteral("15042024");
        // The definitions must be complete by this point, because the loop is what stores them.
        for (const OgrenciTanimi* o : {&m_ayse, &m_can, &m_ece, &m_deniz})
            ogrenciEkle(*o);
        // These dates are written year first, unlike the giris field.
        oncekiIsyeriEkle(m_ece, QStringLiteral("ALFA OTOMOTİV"), QStringLiteral("20230901"),
                         QStringLiteral("20240410"));
        devamYaz(m_ayse, 2024, 4, gunler({{2, QStringLiteral("X")}}));
        oturum().gYazmaHakki = true;
        calismaAyi(2024, 4);
    }

    // Sets just the five identifying fields; the rest keep the defaults of OgrenciTanimi. All
    // parameters are strings, so the compiler does not notice swapped arguments.
    static OgrenciTanimi kisi(const QString& no, const QString& adi, const QString& soyadi,
                              const QString& sinif, const QString& tc)
    {
        OgrenciTanimi o;
        o.no = no;
        o.adi = adi;
        o.soyadi = soyadi;
        o.sinif = sinif;
        o.tc = tc;
        return o;
    }

    void ayiKilitle(int yil, int ay)
    {
        sql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = 1 WHERE AsgariUcret_YilKodu = ? "
                           "AND AsgariUcret_AyKodu = ?"),
            {yil, ay});
        // Selects the session's current month again instead of the locked one: locking March while
        // working in April leaves the test in April.
        calismaAyi(oturum().gIslemYili, oturum().gIslemAyi);
    }

    // Every insurance row, as text, in a fixed order.
    QStringList sgkSatirlari(const QString& kosul = QStringLiteral("1"), const QVariantList& p = {})
    {
        // The default condition "1" holds for every row. kosul is pasted into the statement as
        // SQL, so values belong in p. The sort makes two lists comparable whatever order the rows
        // were inserted in.
        QStringList liste;
        for (const QVariantList& s : satirlar(QStringLiteral("SELECT * FROM Ogrenci_SGK WHERE ") + kosul
                                                  + QStringLiteral(" ORDER BY YIL, AY, TC_KIMLIK_NO, "
                                                                   "ISE_GIRIS_TARIHI, ISLETME_ADI"),
                                              p))
            liste << QVariant(s).toStringList().join(u'|');
        // NULL and an empty string look the same in these lines, because both convert to empty
        // text.
        return liste;
    }

    int satirSayisi(const QString& tc, int yil, int ay)
    {
        return deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ? AND YIL = ? "
                                    "AND AY = ?"),
                     {tc, yil, ay})
            .toInt();
    }

    // Runs every student through the engine for the given month.
    void ayiHesapla(int yil, int ay)
    {
        // Moves the session to this month and leaves it there after the run, which matters to
        // whatever the test does next.
        calismaAyi(yil, ay);
        for (const OgrenciTanimi* o : {&m_ayse, &m_can, &m_ece, &m_deniz})
            hesapla(*o);
    }

    OgrenciTanimi m_ayse;
    OgrenciTanimi m_can;
    OgrenciTanimi m_ece;
    OgrenciTanimi m_deniz;
};

} // namespace nuvri::test
