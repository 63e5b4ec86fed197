/*
 * Turns the texts of an e-Okul class row into a class code and level, and saves the ticked rows as
 * pairs in the staging tables. LiseSinifSatiriOlustur cuts the texts apart; LiseSiniflariniKaydet
 * then clears outdated pairs and edits or adds the rest within one transaction. Institutions are
 * known by their position in the list plus one, so EOkulKurum and the pairs in EOkulSinif must be
 * written from the same list.
 */
#include "eokul/lise/LiseSinifAktarimi.h"

#include "eokul/sayfa/EOkulKodTablolari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace nuvri::eokul {

namespace {

// The three characters after the first `isaret` of the text; the first three when there is none.
QString isaretSonrasi(const QString& metin, QChar isaret)
{
    return metin.mid(metin.indexOf(isaret) + 1, 3);
}

QString ilkeKadar(const QString& metin, QChar son)
{
    const qsizetype yer = metin.indexOf(son);
    return yer < 0 ? metin : metin.left(yer);
}

}  // namespace

// Reads at most nine digits, so the largest result, 999999999, still fits an int. A text without a
// leading digit leaves an empty piece, which converts to 0.
int BastakiSayi(const QString& metin)
{
    const QString kirpik = metin.trimmed();
    qsizetype son = 0;
    while (son < kirpik.size() && son < 9 && kirpik.at(son).isDigit())
        ++son;
    return kirpik.left(son).toInt();
}

// For "AL - 11. Sınıf / A Şubesi" the three characters after "-" are " 11", so the grade is 11 and
// the level "L3" (11 - 8). Without a "-" the text's own start is read: "11/A" gives "11/" and
// again 11.
LiseSinifSatiri LiseSinifSatiriOlustur(const QString& sinifMetni, const QString& alan,
                                       const QString& mudurYardimcisi, const QString& ogretmen)
{
    LiseSinifSatiri s;
    const int derece = BastakiSayi(isaretSonrasi(sinifMetni, u'-'));
    // The branch is trimmed before it joins the area code, because the code is cut at its first
    // space below: " A " must become "A", or the cut would drop the branch.
    const QString kod = EOkulAlanKodu(alan) + isaretSonrasi(sinifMetni, u'/').trimmed();
    s.sinifSube = sinifMetni + QStringLiteral(" (") + (alan.isEmpty() ? QStringLiteral("- ") : alan) + u')';
    s.sinifKodu = QString::number(derece) + ilkeKadar(kod, u' ');
    s.sinifOgretmeni = ilkeKadar(ogretmen, u'(').trimmed();
    s.mudurYardimcisi = ilkeKadar(mudurYardimcisi, u'(').trimmed();
    s.seviye = derece > 8 ? QStringLiteral("L%1").arg(derece - 8) : QStringLiteral("I%1").arg(derece);
    return s;
}

QString KayitliOgrSinif(db::Database& yil, const QString& sinifSube)
{
    return yil.scalar(QStringLiteral("SELECT OgrSinif FROM EOkulSinif WHERE SinifSube = ? ORDER BY rowid LIMIT 1"),
                      {sinifSube})
        .toString();
}

QStringList OkulSinifListesi(db::Database& yil)
{
    QStringList liste{QString()};
    for (const QVariantList& satir : yil.rows(QStringLiteral("SELECT Sinif_Kodu FROM Siniflar ORDER BY Sinif_Kodu")))
        liste << satir.at(0).toString();
    return liste;
}

// The UPDATE and the INSERT take the same values in the same order, number then name. A name
// listed twice ends as one row with its last position: first and third place give the number 3.
void EOkulKurumlariniYaz(db::Database& yil, const QStringList& kurumlar, bool hepsiniSil)
{
    if (hepsiniSil)
        yil.execute(QStringLiteral("DELETE FROM EOkulKurum"));
    for (int p = 0; p < kurumlar.size(); ++p) {
        const QVariantList degerler{p + 1, kurumlar.at(p)};
        if (yil.execute(QStringLiteral("UPDATE EOkulKurum SET EOKUL_KURUM_KODU = ? WHERE EOKUL_KURUM_ADI = ?"),
                        degerler) == 0)
            yil.execute(QStringLiteral("INSERT INTO EOkulKurum (EOKUL_KURUM_KODU, EOKUL_KURUM_ADI) VALUES (?, ?)"),
                        degerler);
    }
}

void LiseSiniflariniKaydet(db::Database& yil, const QStringList& kurumlar, int kurumNo, bool eskileriSil,
                           const std::vector<LiseSinifSatiri>& satirlar)
{
    db::Transaction islem(yil);
    EOkulKurumlariniYaz(yil, kurumlar, true);
    // With an empty list the condition would read "> 0" and remove the pairs of every numbered
    // institution, so the step is left out.
    if (!kurumlar.isEmpty())
        yil.execute(QStringLiteral("DELETE FROM EOkulSinif WHERE EOKUL_KURUM_KODU > ?"), {int(kurumlar.size())});
    yil.execute(QStringLiteral("DELETE FROM EOkulSinif WHERE EOKUL_KURUM_KODU = 0"));
    if (eskileriSil)
        yil.execute(QStringLiteral("DELETE FROM EOkulSinif WHERE EOKUL_KURUM_KODU = ?"), {kurumNo});
    for (const LiseSinifSatiri& s : satirlar) {
        if (!s.isaretli)
            continue;
        QString kod = s.sinifKodu;
        kod.replace(QStringLiteral("Anasınıfı"), QStringLiteral("ANA"));
        QString seviye = s.seviye;
        seviye.replace(QStringLiteral("IAnasınıfı"), QStringLiteral("AS"));
        kod = kod.left(20);
        // The order serves both statements: class text and institution come last because they are
        // the UPDATE's WHERE. A row without a chosen school class is paired with its own code,
        // already cut to 20 characters.
        const QVariantList degerler{kod, s.sinifOgretmeni.left(30), s.mudurYardimcisi.left(30), seviye.left(2),
                                    s.ogrSinif.isEmpty() ? kod : s.ogrSinif, s.sinifSube, kurumNo};
        try {
            if (yil.execute(QStringLiteral("UPDATE EOkulSinif SET SinifKodu = ?, SinifOgretmeni = ?, MudurYardimcisi = ?, "
                                           "Seviye = ?, OgrSinif = ? WHERE SinifSube = ? AND EOKUL_KURUM_KODU = ?"),
                            degerler) == 0)
                yil.execute(QStringLiteral("INSERT INTO EOkulSinif (SinifKodu, SinifOgretmeni, MudurYardimcisi, Seviye, "
                                           "OgrSinif, SinifSube, EOKUL_KURUM_KODU) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            degerler);
        } catch (const db::Error& e) {
            // Adds the class text to the message but keeps the kind and codes for the caller.
            // Leaving by the exception passes over the commit, so the deletions above are undone
            // too.
            throw db::Error(e.kind(), QStringLiteral("%1: %2").arg(s.sinifSube, e.message()), e.primaryCode(),
                            e.extendedCode());
        }
    }
    islem.commit();
}

}  // namespace nuvri::eokul
