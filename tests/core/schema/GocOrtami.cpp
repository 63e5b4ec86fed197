#include "tests/core/schema/GocOrtami.h"

#include "core/schema/Catalogue.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/core/schema/YilEskiDuzen.h"

#include <QFile>

#include <algorithm>

namespace nuvri::test {

void GocOrtami::SetUp()
{
    m_dialogKapsami = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    CalismaBaglamiKur(m_klasor.path());
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gDersYili = QStringLiteral("2015-2016");
    o.gIslemYili = 2015;
    o.gIslemAyi = 10;
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    VeritabaniAc();
    ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
}

void GocOrtami::TearDown()
{
    VeritabaniKapat();
    oturum() = OturumBilgisi{};
    m_dialogKapsami.reset();
}

db::Database& GocOrtami::yil()
{
    return ogrenciDb();
}

void GocOrtami::sql(const QString& komut, const QVariantList& parametreler)
{
    ogrenciDb().execute(komut, parametreler);
}

QVariant GocOrtami::deger(const QString& sorgu, const QVariantList& parametreler)
{
    return ogrenciDb().scalar(sorgu, parametreler);
}

QStringList GocOrtami::sutun(const QString& sorgu, const QVariantList& parametreler)
{
    QStringList s;
    for (const QVariantList& r : ogrenciDb().rows(sorgu, parametreler))
        s << r.value(0).toString();
    return s;
}

namespace {

db::FieldDef alanTanimi(const QString& a)
{
    const QString ad = a.section(QLatin1Char(':'), 0, 0);
    const QString tip = a.section(QLatin1Char(':'), 1);
    db::FieldDef f;
    f.name = ad;
    switch (tip.at(0).toLatin1()) {
    case 't':
        f.type = db::FieldType::Text;
        f.size = tip.mid(1).toInt();
        break;
    case 'm':
        f.type = db::FieldType::Memo;
        break;
    case 'b':
        f.type = db::FieldType::Byte;
        break;
    case 'l':
        f.type = db::FieldType::Long;
        break;
    case 'c':
        f.type = db::FieldType::Currency;
        break;
    default:
        f.type = db::FieldType::Boolean;
        break;
    }
    return f;
}

} // namespace

void GocOrtami::tabloYap(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    db::TableDef t;
    t.name = tablo;
    for (const QString& a : alanlar)
        t.fields.push_back(alanTanimi(a));
    db.createTable(t);
}

void GocOrtami::eskiKatalogTablosu(db::Database& db, const QString& tablo, const QStringList& eskiAlanlar,
                                   const QStringList& haric, const QStringList& indeksler)
{
    const auto& katalog = schema::yilKatalogTablolari();
    const auto k = std::find_if(katalog.begin(), katalog.end(), [&](const schema::KatalogTablosu& x) {
        return x.tablo.name.compare(tablo, Qt::CaseInsensitive) == 0;
    });
    ASSERT_NE(k, katalog.end()) << tablo.toStdString();
    db::TableDef t;
    t.name = tablo;
    for (const QString& a : eskiAlanlar)
        t.fields.push_back(alanTanimi(a));
    for (std::size_t i = 0; i < k->tablo.fields.size(); ++i) {
        const db::FieldDef& f = k->tablo.fields[i];
        if (k->kokenler[i] == schema::Koken::Sablon && !haric.contains(f.name, Qt::CaseInsensitive))
            t.fields.push_back(f);
    }
    for (const QString& ad : indeksler) {
        const db::IndexDef* x = schema::katalogIndeksi(k->tablo, ad);
        ASSERT_NE(x, nullptr) << ad.toStdString();
        t.indexes.push_back(*x);
    }
    db.createTable(t);
}

void GocOrtami::eskiYilVeritabaniKur()
{
    VeritabaniKapat();
    ASSERT_TRUE(QFile::remove(YilVeritabaniYolu()));
    yilEskiDuzenOlustur(YilVeritabaniYolu());
    VeritabaniAc();
    ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
}

} // namespace nuvri::test
