// The layouts of a student's work file: the cover (Form 7), the work diary page per field
// (Form 7/a-1), the project sheet (Form 7/a, also with a class line) and the daily follow-up
// form (Form 7/b). The cover and the follow-up form print one page per ticked student of the
// window's grid, the diary one page per ticked field; the project sheets are one blank page.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QString>

namespace nuvri {

class Act_Ogrenci_IsDosyasi : public IzgaraBelgeIsleyicisi {
public:
    explicit Act_Ogrenci_IsDosyasi(const grid::SpreadGrid& ogrenciler);

    static QString raporAdi() { return QStringLiteral("Act_Ogrenci_IsDosyasi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("OGRENCI_ISDOSYASI"); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;
};

class Act_Ogrenci_IsGunluk_1 : public IzgaraBelgeIsleyicisi {
public:
    // `alanlar`: the window's field grid; `tarih`: its date box as typed.
    Act_Ogrenci_IsGunluk_1(const grid::SpreadGrid& alanlar, QString tarih);

    static QString raporAdi() { return QStringLiteral("Act_Ogrenci_IsGunluk_1"); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QString m_tarih;
};

// The export name of the three diary and project layouts.
inline QString IsGunluguDisaAktarmaAdi()
{
    return QStringLiteral("OGRENCI_ISGUNLUGU-1");
}
// The project sheets read nothing: the engine's default of one record gives their one page.
inline QString ProjeFormuRaporAdi()
{
    return QStringLiteral("Act_Ogrenci_IsGunluk_2");
}
inline QString SinifliProjeFormuRaporAdi()
{
    return QStringLiteral("sinifagore");
}

class Act_GunlukTakip_Formu : public IzgaraBelgeIsleyicisi {
public:
    explicit Act_GunlukTakip_Formu(const grid::SpreadGrid& ogrenciler);

    static QString raporAdi() { return QStringLiteral("Act_GunlukTakip_Formu"); }
    static QString disaAktarmaAdi() { return QStringLiteral("OGRENCI_ISTAKIP_FORMU"); }

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;
};

} // namespace nuvri
