// The maker's weekly timetable product as a source of teachers and their lessons: the
// remembered edition and folder (Lorvek_AKTARIM.TXT), the Windows edition's folders and Jet
// files (F/<school>/<year>/KURUM.MDB and Tivren0<code>.MDB), and its web edition read through
// the remote services for the current work. The product's files are only read.
#pragma once

#include "platform/jet/JetKaynagi.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri::ogretmen {

// --- the remembered edition and folder -------------------------------------------------------

enum class LorvekSurumu { Web = 0, Windows = 1 };

struct LorvekAyari {
    LorvekSurumu surum = LorvekSurumu::Web;
    QString klasor;
};

// Lorvek_AKTARIM.TXT in the data root (found whatever the letter case of its name).
QString LorvekAyarDosyasi();
// Writes the file with the web edition and the data root when it is missing, then reads it:
// line 1 as a number (0 the web edition, anything else the Windows one), line 2 trimmed as the
// folder, which falls back to the data root when it is not an existing folder.
LorvekAyari LorvekAyariOku();
// Rewrites the file ("0" or "1", then the folder).
void LorvekAyariYaz(const LorvekAyari& ayar);

// --- the Windows edition's folders -----------------------------------------------------------

// The schools of the folder: entries one character long that read as a number above zero, in
// ascending order; "1" when there is none; nothing for an empty folder name.
QStringList LorvekOkullari(const QString& klasor);
// The school years of a school: entries of nine characters with "-" fifth; one empty entry
// when there is none; nothing for an empty folder name.
QStringList LorvekDersYillari(const QString& klasor, const QString& okul);

struct LorvekCalismasi {
    QString kod;
    QString ad;
};

// F/<school>/<year>/KURUM.MDB; empty when it is missing.
QString LorvekKurumDosyasi(const QString& klasor, const QString& okul, const QString& yil);
// The works of Calismalar in table order. Throws jet::JetHatasi.
std::vector<LorvekCalismasi> LorvekCalismalari(const QString& kurumDosyasi);
// F/<school>/<year>/Tivren0<code>.MDB, the code read as a number; empty when it is missing.
QString LorvekCalismaDosyasi(const QString& klasor, const QString& okul, const QString& yil,
                             const QString& calismaKodu);

// --- teachers and lessons --------------------------------------------------------------------

struct LorvekOgretmeni {
    QString adi;    // trimmed
    QString soyadi; // trimmed
    QString kod;    // Ogr_Kod, trimmed
    QString eposta; // Email, trimmed
};

// A lesson of type 6: weekday 1 to 7 (LNGSUTUN) and lesson period (LNGSATIR).
struct LorvekDersi {
    int gun = 0;
    int saat = 0;
};

// Either edition: the teachers ordered by first name then surname, and the type-6 lessons of
// one teacher. A failure of the web edition has been told to the user and gives nullopt.
class LorvekKaynagi {
public:
    virtual ~LorvekKaynagi() = default;
    virtual std::optional<std::vector<LorvekOgretmeni>> ogretmenler() = 0;
    virtual std::optional<std::vector<LorvekDersi>> dersler(const QString& ogretmenKodu) = 0;
};

// A work's Tivren0<code>.MDB. The constructor throws jet::JetHatasi.
class LorvekDosyaKaynagi : public LorvekKaynagi {
public:
    explicit LorvekDosyaKaynagi(const QString& dosya);
    std::optional<std::vector<LorvekOgretmeni>> ogretmenler() override;
    std::optional<std::vector<LorvekDersi>> dersler(const QString& ogretmenKodu) override;

private:
    jet::JetKaynagi m_jet;
};

// The web edition: the current work of the remote-services client (its CalismaID).
class LorvekWebKaynagi : public LorvekKaynagi {
public:
    std::optional<std::vector<LorvekOgretmeni>> ogretmenler() override;
    std::optional<std::vector<LorvekDersi>> dersler(const QString& ogretmenKodu) override;
};

} // namespace nuvri::ogretmen
