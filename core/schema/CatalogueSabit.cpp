// The job-notification constants database Data/SABIT.MDB: one small database for the whole
// installation, one row per constant. Values are text of at most 50 characters; the longest
// description the constants window writes is 91 characters.
#include "core/schema/CatalogueBuild.h"

namespace nuvri::schema::katalog {

void sabitTablolari(std::vector<KatalogTablosu>& hedef)
{
    hedef.push_back(tablo("Sabit",
                          {
                              // the constant's number, 2 to 401
                              alan("Kodu", FieldType::Integer, Sablon),
                              metin("Deger", 50, Sablon),
                              metin("Aciklama", 120, Sablon),
                          },
                          {
                              {"SIndex", "Kodu", AnahtarIndeks},
                          }));
}

} // namespace nuvri::schema::katalog
