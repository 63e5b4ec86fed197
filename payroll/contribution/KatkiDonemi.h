// The month the payroll works on: its contribution state, the schools of the school year with
// their month amounts, and the workplaces collected over the ticked schools.
#pragma once

#include "payroll/contribution/KatkiPayi.h"

#include <QHash>

#include <vector>

namespace nuvri {

// The working month's state (KatkiPayiBilgisiYukle) with, for a locked month, the options it
// was locked with. Needs the open Kurum.mdb.
KatkiDonemi KatkiDonemiOku();

// The schools of the working school year in number order. Each school with a year database is
// visited (OkulGecisi) for its four month amounts. In an open month every school that the codes
// can name is ticked; in a locked month those whose number the locked codes hold. Schools
// numbered 10 or more are listed but never ticked.
std::vector<KatkiOkulu> KatkiOkullariniOku(const KatkiDonemi& donem);

// Why a school cannot be ticked (numbered 10 or more).
QString OkulKodaSigmazMesaji(const KatkiOkulu& okul);

// The workplaces collected so far, in order of first appearance, one per trimmed name.
class KatkiIsletmeListesi {
public:
    // Adds the workplaces of the school whose databases are open now (the current school of an
    // OkulGecisi): public workplaces ("Kamu", type 1) and nameless ones never; a workplace that
    // declined the contribution only in a locked month whose stored rows hold it.
    void okulunIsletmeleriniEkle(const KatkiOkulu& okul, bool kilitli,
                                 const KatkiIlerlemesi& ilerleme);
    // A workplace already listed takes the larger personnel count, the numbers, bank and holder
    // where its own are empty, and the account choice where its own is 0.
    void ekle(const KatkiIsletmesi& isletme);
    const std::vector<KatkiIsletmesi>& isletmeler() const { return m_isletmeler; }

private:
    std::vector<KatkiIsletmesi> m_isletmeler;
    QHash<QString, std::size_t> m_sira;
};

// The workplaces of the ticked schools (KatkiIsletmeleriniTopla), in order of first appearance:
// public workplaces ("Kamu", type 1) and nameless ones never; a workplace that declined the
// contribution only in a locked month whose stored rows hold it. Workplaces of the same trimmed
// name are one: the larger personnel count, the first non-empty numbers, bank and holder, the
// first account choice other than 0.
std::vector<KatkiIsletmesi> KatkiIsletmeleriniTopla(const std::vector<KatkiOkulu>& okullar,
                                                    bool kilitli,
                                                    const KatkiIlerlemesi& ilerleme = {});

// True when the working month has no stored workplace row of that name (Kurum.mdb open).
bool IsletmeKatkiKaydiYok(const QString& isletmeAdi);

} // namespace nuvri
