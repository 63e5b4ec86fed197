// How the values read from the open-high-school site's student pages become columns of
// OgrenciBilgisi: the address split into two lines of 40 characters, the neighbourhood and
// e-mail cut to 50, the birth date as ddmmyyyy and the gender as a number.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace nuvri::aciklise {

// The two address lines: `birinci` goes to Ogr_Adresi2, `ikinci` to Ogr_Adresi1.
struct MaolAdres {
    QString birinci;
    QString ikinci;
};

// Up to 40 characters: all on the first line. Longer: cut at the last blank at or before
// position 41 (the rest, cut likewise, on the second line); without such a blank the first 40
// characters and an empty second line. Each line trimmed and at most 40 characters.
MaolAdres MaolAdresBol(const QString& adres);
// Trimmed; longer than `enCok` characters: its first `enCok`, trimmed.
QString MaolKes(const QString& metin, int enCok);
// "dd.mm.yyyy" → "ddmmyyyy"; another length gives nothing.
std::optional<QString> MaolDogumTarihi(const QString& etiket);
// "E" → 1; any other text → 2; the empty label → nothing (the column is left as it is).
std::optional<int> MaolCinsiyet(const QString& etiket);

}  // namespace nuvri::aciklise
