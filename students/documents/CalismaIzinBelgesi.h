// The student work-permit certificate ("ÇALIŞMA İZİN BELGESİ"): the students listed by one
// query over the ticked classes and workplaces, and the layout that prints one page per row
// of the window's print list.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

namespace izin_sutunu {
constexpr int Isaret = 1;
constexpr int Numara = 2;
constexpr int Tc = 3;
constexpr int AdSoyad = 4;
constexpr int Sinif = 5;
constexpr int Telefon = 6;
constexpr int Gunler = 7;
constexpr int Isletme = 8;
constexpr int Yetkili = 9;
constexpr int YetkiliTelefonu = 10;
constexpr int Saatler = 11;
} // namespace izin_sutunu

// The working hours printed when the student has none.
inline QString VarsayilanCalismaSaatleri()
{
    return QStringLiteral("08:30 - 17:30");
}

// Two telephone numbers joined by " / " when both are present, else the one present.
QString TelefonlariBirlestir(const QString& birinci, const QString& ikinci);

// The students of the ticked classes and workplaces (no tick in a filter: no condition on it),
// by first name, one grid row each (tick "0"). The student and TC numbers stay the stored
// texts, trimmed. `ayrilanlarDahil` lists the students with a job exit date too.
QList<QStringList> CalismaIzniOgrencileri(const QStringList& siniflar,
                                          const QStringList& isletmeler, bool ayrilanlarDahil);

class AR_OgrenciCalismaIzinBelgesi : public IzgaraBelgeIsleyicisi {
public:
    // `liste` is the window's print list (copies of the ticked student rows).
    explicit AR_OgrenciCalismaIzinBelgesi(const grid::SpreadGrid& liste);

    static QString raporAdi() { return QStringLiteral("AR_OgrenciCalismaIzinBelgesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("ÇALIŞMA İZİN BELGESİ"); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;
};

} // namespace nuvri
