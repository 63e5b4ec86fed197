// The fixed code lists of the job entry and exit notifications: the lists shared with the
// monthly declaration, and the rule that gives a student its SGK document type.
#pragma once

#include "insurance/SgkKodlari.h"

#include <QString>
#include <QStringList>

namespace nuvri::isegiris {

// The shared code lists (insurance/SgkKodlari.h), under the names this window always used.
using nuvri::CirakKoluMu;
using nuvri::EksikGunNedenleri;
using nuvri::IstenCikisNedenleri;
using nuvri::KodluGiris;
using nuvri::SigortaKoluMetni;
using nuvri::VarsayilanCikisNedeniSirasi;

// The SGK document type of a student: with the school's summer-internship switch on "22" for a
// dependant, else "43"; otherwise, in a class of branch 7, "7" or "42"; in any other class "49"
// or "50". `bakmaklaYukumlu` is the student's check_ktr being "1".
QString BelgeTuru(bool yazStaji, int sinifSigortaKolu, bool bakmaklaYukumlu);
// Whether the box "07-42" admits the type ("7", "42"); the other box admits the rest.
bool CirakBelgeTuruMu(const QString& belgeTuru);

}  // namespace nuvri::isegiris
