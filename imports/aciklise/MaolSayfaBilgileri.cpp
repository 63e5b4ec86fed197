/*
 * Turns page labels into column values without touching a database. MaolKes is the shared trimming
 * and cutting step, and MaolAdresBol uses it for both address lines after kesmeYeri has found the
 * blank to break at. The date and gender helpers return nothing when the column should stay as it
 * is.
 */
#include "imports/aciklise/MaolSayfaBilgileri.h"

namespace nuvri::aciklise {

namespace {

constexpr int satirUzunlugu = 40;

// The position (0-based) of the last blank at or before the 41st character; -1 when none.
qsizetype kesmeYeri(const QString& metin)
{
    // Index 40 is the 41st character: a blank there still leaves a full line of 40.
    return metin.lastIndexOf(u' ', std::min<qsizetype>(satirUzunlugu, metin.size() - 1));
}

QString satir(const QString& metin)
{
    return MaolKes(metin, satirUzunlugu);
}

}  // namespace

QString MaolKes(const QString& metin, int enCok)
{
    const QString kirpik = metin.trimmed();
    return kirpik.size() > enCok ? kirpik.left(enCok).trimmed() : kirpik;
}

MaolAdres MaolAdresBol(const QString& adres)
{
    const QString metin = adres.trimmed();
    if (metin.size() <= satirUzunlugu)
        return {metin, QString()};
    const qsizetype yer = kesmeYeri(metin);
    if (yer < 0)
        return {satir(metin.left(satirUzunlugu)), QString()};
    QString ikinci = metin.mid(yer).trimmed();
    if (ikinci.size() > satirUzunlugu) {
        const qsizetype ikinciYer = kesmeYeri(ikinci);
        if (ikinciYer > 0)
            ikinci = ikinci.left(ikinciYer);
    }
    return {satir(metin.left(yer)), satir(ikinci)};
}

std::optional<QString> MaolDogumTarihi(const QString& etiket)
{
    const QString t = etiket.trimmed();
    if (t.size() != 10)
        return std::nullopt;
    // Positions 2 and 5 are skipped unchecked: "05.03.2008" gives "05032008".
    return t.mid(0, 2) + t.mid(3, 2) + t.mid(6, 4);
}

std::optional<int> MaolCinsiyet(const QString& etiket)
{
    const QString t = etiket.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return t == u"E" ? 1 : 2;
}

}  // namespace nuvri::aciklise
