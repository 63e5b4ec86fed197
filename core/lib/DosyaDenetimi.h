// The values of a file for the authorities (the declarations, the job notices), checked as
// the file is composed, as the file writes them: their letters composed (BilesikHarfler), so a
// name pasted with "S" and a combining cedilla is the "Ş" of the code page. A control character
// (pasted with a name, brought in by an import or by text read in the wrong code page) makes
// an XML file no XML and breaks a TAB-separated line: such a value refuses the file, naming
// whose value it is and the column or box it comes from, before anything is written. A
// character the file's code page lacks is written as "?", as the receivers' layouts leave no
// other way; the values so changed are named to the user once the file stands.
#pragma once

#include "core/lib/SingleByteCodec.h"
#include "core/lib/TextFileWriter.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// The code ("U+0001") of the first character that no such file may carry: U+0000 to U+001F
// (TAB and line ends included: no name, address or code holds them), U+007F to U+009F (the C1
// controls, left by text read in the wrong code page), a lone surrogate and the non-characters
// U+FFFE and U+FFFF. Empty text when the value holds none.
QString DenetimKarakteri(QStringView deger);

// A cell of a grid row by its column number (column 1 at index 0), where it stands in the row;
// empty past the row's end.
const QString& SatirHucresi(const QStringList& satir, int kolon);
// A cell of a grid row (column 1 at index 0) as a file writes it: trimmed or as it stands,
// cut to a width (by whole characters, IlkKarakterler) or whole.
struct YazilanHucre {
    int kolon;
    int genislik = 0; // 0: whole
    bool kirp = true;
};
QString YazilanMetin(const QStringList& satir, const YazilanHucre& hucre);
// The same text where it stands in the row, for a check that needs no copy of it.
QStringView YazilanGorunum(const QStringList& satir, const YazilanHucre& hucre);

// "42 numaralı Ayşe Işık öğrencisinin": whose values a student's row holds.
QString OgrenciSahibi(const QString& numara, const QString& adi, const QString& soyadi);

class DosyaDenetimi {
public:
    // The file's encoding: UTF-8 holds every character, the single-byte pages do not.
    explicit DosyaDenetimi(TextEncoding kodlama);

    // Whose the values checked next are: "42 numaralı Ayşe Işık öğrencisinin",
    // "E-Beyanname Kurum Bilgileri'nde vergi sorumlusunun".
    void sahip(const QString& sahibi)
    {
        m_sahibi = sahibi;
        m_ogrenci.reset();
    }
    // The same for a student (OgrenciSahibi), its text made only when a value names it: a file
    // checks thousands of students and names few or none.
    void ogrenciSahip(const QString& numara, const QString& adi, const QString& soyadi)
    {
        m_ogrenci = {numara, adi, soyadi};
    }
    // One value as it is written, from the column or box `kaynak`.
    void denetle(QStringView deger, const QString& kaynak);
    // The written cells of a row, named by the headings (`basliklar`, column 1 at index 0).
    void satiriDenetle(const QStringList& satir, const QList<YazilanHucre>& hucreler,
                       const QStringList& basliklar);

    bool reddedildi() const { return !m_red.isEmpty(); }
    // The refusal of the first value with a control character, ending with "dosya
    // oluşturulmadı"; empty when there is none.
    const QString& red() const { return m_red; }
    // "42 numaralı Ayşe Işık öğrencisinin \"Soyadı\" bilgisi (\"ə\")", once per value.
    const QStringList& degisenler() const { return m_degisenler; }
    // The note shown after the file stands; empty when nothing was changed.
    QString degisenlerNotu() const;

private:
    QString sahibi() const;

    struct Ogrenci {
        QString numara, adi, soyadi;
    };
    std::optional<SingleByteCodePage> m_sayfa;
    QString m_sahibi;
    std::optional<Ogrenci> m_ogrenci;
    QString m_red;
    QStringList m_degisenler;
    QSet<QString> m_degisenSet; // the same, to find one again
};

} // namespace nuvri
