// The parent's address from the student's.
#include "students/extras/VeliAdresi.h"

#include "core/settings/AdresMetni.h"

namespace nuvri {

// Makes the parent's two address lines from the student's boxes, preferring the short summary
// lines and turning to the detailed fields only when the summary is too short.
std::pair<QString, QString> VeliAdresiOlustur(const OgrenciAdresKutulari& k)
{
    const QString ikinci = k.adres2.trimmed();
    const QString birinci = k.adres1.trimmed();
    QString ozet = ikinci;
    if (!birinci.isEmpty())
        ozet += u' ' + birinci;
    // The joining blank counts too: with an empty second line, a first line of five characters
    // already reaches 6.
    if (ozet.size() >= 6)
        return {ikinci, birinci};

    // A summary too short to stand alone goes in front of the detailed fields.
    const QString parcalar = detail::AdresParcalarindan({
        {QStringLiteral(" Cd:"), k.cadde},
        {QStringLiteral(" Blv:"), k.bulvar},
        {QStringLiteral(" Sk:"), k.sokak},
        {QStringLiteral(" DKNo:"), k.disKapi},
        {QStringLiteral(" İKNo:"), k.icKapi},
        {QStringLiteral(" Smt:"), k.semt},
        {QStringLiteral(" Köy:"), k.koy},
        {QStringLiteral(" PKod:"), k.postaKodu},
        {QStringLiteral(" "), k.ilce},
        {QStringLiteral(" "), k.il},
    });
    // Trimming removes the blank left in front when the summary is empty.
    const QString adres = parcalar.isEmpty() ? ozet : (ozet + u' ' + parcalar).trimmed();
    if (adres.size() <= 40)
        return {adres, QString()};
    // Cut by position, so a word may be divided between the lines.
    return {adres.left(40), adres.mid(40)};
}

} // namespace nuvri
