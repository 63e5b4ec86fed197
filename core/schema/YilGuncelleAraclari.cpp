#include "core/schema/YilGuncelleAraclari.h"

#include "core/schema/Catalogue.h"

#include <algorithm>

namespace nuvri::schema::yil {

const db::TableDef& katalogTablosuGetir(const QString& tablo)
{
    const db::TableDef* t = yilTablosu(tablo);
    if (!t)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Yıl veri tabanı tanımında '%1' tablosu yok.").arg(tablo));
    return *t;
}

const db::FieldDef& katalogAlaniGetir(const QString& tablo, const QString& alan)
{
    const db::FieldDef* f = katalogAlani(katalogTablosuGetir(tablo), alan);
    if (!f)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Yıl veri tabanı tanımında %1.%2 alanı yok.").arg(tablo, alan));
    return *f;
}

const db::IndexDef& katalogIndeksiGetir(const QString& tablo, const QString& indeks)
{
    const db::IndexDef* i = katalogIndeksi(katalogTablosuGetir(tablo), indeks);
    if (!i)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Yıl veri tabanı tanımında '%1' tablosunun '%2' dizini yok.")
                            .arg(tablo, indeks));
    return *i;
}

QString ad(const QString& tanim)
{
    QString s = tanim;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

namespace {

OnEklenenler* s_etkin = nullptr;

QString eklenemedi(const QString& tablo, const QString& alan)
{
    return QStringLiteral("'%1' tablosu bulunamadığı için '%2' alanı eklenemedi.").arg(tablo, alan);
}

// What one call adds: columns the table lacks, and columns the run added ahead of this step.
struct Eksikler {
    std::vector<db::FieldDef> eklenecek;
    std::vector<const OnEklenenler::Alan*> onceden;
    QStringList adlar; // both, in the order asked
};

// The catalogue's columns among `alanlar` that the table lacks, in order; a missing table throws.
Eksikler eksikAlanlar(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    Eksikler e;
    OnEklenenler* on = OnEklenenler::etkin();
    for (const QString& alan : alanlar) {
        if (e.adlar.contains(alan, Qt::CaseInsensitive))
            continue;
        if (const OnEklenenler::Alan* a = on ? on->al(tablo, alan) : nullptr) {
            e.onceden.push_back(a);
            e.adlar << a->alan;
            continue;
        }
        if (db.fieldExists(tablo, alan))
            continue;
        const db::FieldDef& tanim = katalogAlaniGetir(tablo, alan);
        if (!db.tableExists(tablo))
            throw db::Error(db::ErrorKind::NotFound, eklenemedi(tablo, alan));
        e.eklenecek.push_back(tanim);
        e.adlar << tanim.name;
    }
    if (on && !e.eklenecek.empty())
        on->yeniAlanDenetle(tablo);
    return e;
}

// Every row gets the values. Columns whose rows were all given the same value in advance are only
// read: a row still lacking it (one written since) gets it, the others are not written again.
void doldur(db::Database& db, const QString& tablo, const Eksikler& e, const std::vector<DegerliAlan>& alanlar)
{
    QStringList atamalar;
    QStringList farklar;
    QVariantList degerler;
    bool hepsiOnceden = true;
    for (const QString& adi : e.adlar) {
        for (const DegerliAlan& a : alanlar) {
            if (a.alan.compare(adi, Qt::CaseInsensitive) != 0)
                continue;
            if (a.deger.isValid()) {
                atamalar << ad(adi) + QStringLiteral(" = ?");
                farklar << ad(adi) + QStringLiteral(" IS NOT ?");
                degerler << a.deger;
                const auto on = std::find_if(e.onceden.begin(), e.onceden.end(), [&](const OnEklenenler::Alan* x) {
                    return x->alan.compare(adi, Qt::CaseInsensitive) == 0;
                });
                hepsiOnceden = hepsiOnceden && on != e.onceden.end() && (*on)->onDeger.isValid() &&
                               (*on)->onDeger.typeId() == a.deger.typeId() && (*on)->onDeger == a.deger;
            }
            break;
        }
    }
    for (const OnEklenenler::Alan* on : e.onceden) {
        const bool degerli = std::any_of(alanlar.begin(), alanlar.end(), [&](const DegerliAlan& a) {
            return a.deger.isValid() && a.alan.compare(on->alan, Qt::CaseInsensitive) == 0;
        });
        if (on->onDeger.isValid() && !degerli)
            throw db::Error(db::ErrorKind::Other,
                            QStringLiteral("%1.%2 alanı önceden bir değerle eklendi, ama adım ona değer vermiyor.")
                                .arg(on->tablo, on->alan));
    }
    if (atamalar.isEmpty())
        return;
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(ad(tablo), atamalar.join(QStringLiteral(", ")));
    if (hepsiOnceden) {
        sql += QStringLiteral(" WHERE ") + farklar.join(QStringLiteral(" OR "));
        degerler += QVariantList(degerler);
    }
    db.execute(sql, degerler);
}

QStringList ekle(db::Database& db, const QString& tablo, const std::vector<DegerliAlan>& alanlar)
{
    QStringList adlar;
    for (const DegerliAlan& a : alanlar)
        adlar << a.alan;
    const Eksikler e = eksikAlanlar(db, tablo, adlar);
    if (!e.eklenecek.empty())
        db.addFields(tablo, e.eklenecek);
    doldur(db, tablo, e, alanlar);
    return e.adlar;
}

} // namespace

bool alanVar(db::Database& db, const QString& tablo, const QString& alan)
{
    const OnEklenenler* on = OnEklenenler::etkin();
    return db.fieldExists(tablo, alan) && !(on && on->bekliyor(tablo, alan));
}

bool alanEkle(db::Database& db, const QString& tablo, const QString& alan)
{
    return !ekle(db, tablo, {{alan, QVariant()}}).isEmpty();
}

bool alanEkle(db::Database& db, const QString& tablo, const QString& alan, const QVariant& deger)
{
    return !ekle(db, tablo, {{alan, deger}}).isEmpty();
}

bool alanlariEkle(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    std::vector<DegerliAlan> a;
    for (const QString& x : alanlar)
        a.push_back({x, QVariant()});
    return !ekle(db, tablo, a).isEmpty();
}

QStringList alanlariEkle(db::Database& db, const QString& tablo, const std::vector<DegerliAlan>& alanlar)
{
    return ekle(db, tablo, alanlar);
}

OnEklenenler::OnEklenenler(std::vector<PlanliEkleme> plan, std::vector<int> hazirlik) : m_plan(std::move(plan))
{
    std::sort(hazirlik.begin(), hazirlik.end());
    for (const PlanliEkleme& p : m_plan) {
        const QString anahtar = p.tablo.toLower();
        if (m_hazirlik.contains(anahtar))
            continue; // the plan is in step order: the first entry is the table's first step
        int adim = p.adim;
        for (const int h : hazirlik)
            if (h <= p.adim)
                adim = h;
        m_hazirlik.insert(anahtar, adim);
    }
    s_etkin = this;
}

void OnEklenenler::tablolariHazirla(db::Database& db, const QStringList& tablolar)
{
    std::vector<Alan> yeniler;
    std::vector<std::pair<QString, std::vector<db::FieldDef>>> eklemeler;
    for (const QString& tablo : tablolar) {
        std::vector<db::FieldDef> tanimlar;
        for (const PlanliEkleme& p : m_plan) {
            if (p.adim < m_adim || p.tablo.compare(tablo, Qt::CaseInsensitive) != 0 ||
                (!p.kosul.isEmpty() && db.fieldExists(tablo, p.kosul)))
                continue;
            for (const DegerliAlan& a : p.alanlar) {
                const bool planli = std::any_of(yeniler.begin(), yeniler.end(), [&](const Alan& x) {
                    return x.tablo.compare(tablo, Qt::CaseInsensitive) == 0 &&
                           x.alan.compare(a.alan, Qt::CaseInsensitive) == 0;
                });
                if (planli || db.fieldExists(tablo, a.alan))
                    continue;
                Alan yeni;
                yeni.adim = p.adim;
                yeni.tablo = katalogTablosuGetir(tablo).name;
                yeni.alan = katalogAlaniGetir(tablo, a.alan).name;
                yeni.onDeger = a.deger;
                yeniler.push_back(yeni);
                tanimlar.push_back(katalogAlaniGetir(tablo, a.alan));
            }
        }
        if (!tanimlar.empty())
            eklemeler.push_back({tablo, std::move(tanimlar)});
    }
    if (eklemeler.empty())
        return;
    db::Transaction t(db);
    db.addFields(eklemeler);
    for (const auto& e : eklemeler) {
        QStringList atamalar;
        QVariantList degerler;
        for (const Alan& a : yeniler) {
            if (a.tablo.compare(e.first, Qt::CaseInsensitive) == 0 && a.onDeger.isValid()) {
                atamalar << ad(a.alan) + QStringLiteral(" = ?");
                degerler << a.onDeger;
            }
        }
        if (!atamalar.isEmpty())
            db.execute(QStringLiteral("UPDATE %1 SET %2").arg(ad(e.first), atamalar.join(QStringLiteral(", "))), degerler);
    }
    t.commit();
    m_alanlar.insert(m_alanlar.end(), yeniler.begin(), yeniler.end());
}

OnEklenenler::~OnEklenenler()
{
    if (s_etkin == this)
        s_etkin = nullptr;
}

OnEklenenler* OnEklenenler::etkin()
{
    return s_etkin;
}

void OnEklenenler::adimBasliyor(db::Database& db, int adim)
{
    m_adim = adim;
    QStringList simdi;
    for (auto it = m_hazirlik.begin(); it != m_hazirlik.end(); ++it) {
        if (it.value() != adim)
            continue;
        if (db.tableExists(it.key())) {
            simdi << it.key();
            continue;
        }
        // A table the steps before its own first step make: its columns wait for that step.
        const auto ilk = std::find_if(m_plan.begin(), m_plan.end(), [&](const PlanliEkleme& p) {
            return p.tablo.compare(it.key(), Qt::CaseInsensitive) == 0;
        });
        if (ilk->adim > adim)
            it.value() = ilk->adim;
    }
    if (simdi.isEmpty())
        return;
    simdi.sort();
    try {
        tablolariHazirla(db, simdi);
    } catch (const db::Error&) {
        // The steps add these tables' columns one by one.
    }
}

void OnEklenenler::adimBitti() const
{
    for (const Alan& a : m_alanlar)
        if (a.adim == m_adim && !a.alindi)
            throw db::Error(db::ErrorKind::Other,
                            QStringLiteral("%1.%2 alanı bu adım için önceden eklendi, ama adım onu eklemedi.")
                                .arg(a.tablo, a.alan));
}

void OnEklenenler::geriAl(db::Database& db, int adim)
{
    std::vector<QString> tablolar;
    for (const Alan& a : m_alanlar)
        if (a.adim >= adim && std::find(tablolar.begin(), tablolar.end(), a.tablo) == tablolar.end())
            tablolar.push_back(a.tablo);
    db::Transaction t(db);
    for (const QString& tablo : tablolar) {
        QStringList silinecek;
        for (const Alan& a : m_alanlar)
            if (a.tablo == tablo && a.adim >= adim)
                silinecek << a.alan;
        db.dropFields(tablo, silinecek);
    }
    t.commit();
    m_alanlar.erase(std::remove_if(m_alanlar.begin(), m_alanlar.end(), [&](const Alan& a) { return a.adim >= adim; }),
                    m_alanlar.end());
}

OnEklenenler::Alan* OnEklenenler::bul(const QString& tablo, const QString& alan)
{
    for (Alan& a : m_alanlar)
        if (a.tablo.compare(tablo, Qt::CaseInsensitive) == 0 && a.alan.compare(alan, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

const OnEklenenler::Alan* OnEklenenler::bul(const QString& tablo, const QString& alan) const
{
    return const_cast<OnEklenenler*>(this)->bul(tablo, alan);
}

bool OnEklenenler::bekliyor(const QString& tablo, const QString& alan) const
{
    const Alan* a = bul(tablo, alan);
    return a && !a->alindi;
}

OnEklenenler::Alan* OnEklenenler::al(const QString& tablo, const QString& alan)
{
    Alan* a = bul(tablo, alan);
    if (!a || a->alindi)
        return nullptr;
    if (a->adim != m_adim)
        throw db::Error(db::ErrorKind::Other, QStringLiteral("%1.%2 alanı %3. adım için önceden eklendi, ama %4. adım "
                                                             "ekliyor.")
                                                  .arg(a->tablo, a->alan)
                                                  .arg(a->adim)
                                                  .arg(m_adim));
    a->alindi = true;
    return a;
}

void OnEklenenler::yeniAlanDenetle(const QString& tablo) const
{
    for (const Alan& a : m_alanlar)
        if (!a.alindi && a.tablo.compare(tablo, Qt::CaseInsensitive) == 0)
            throw db::Error(db::ErrorKind::Other,
                            QStringLiteral("'%1' tablosuna önceden eklenen alanlardan önce gelecek bir alan (%2. adım) "
                                           "eklenemez.")
                                .arg(tablo)
                                .arg(m_adim));
}

bool darMi(db::Database& db, const QString& tablo, const QString& alan)
{
    const std::optional<db::FieldDef> mevcut = db.field(tablo, alan);
    if (!mevcut || !alanVar(db, tablo, alan))
        return false;
    const db::FieldDef& hedef = katalogAlaniGetir(tablo, alan);
    return mevcut->type != hedef.type || mevcut->size < hedef.size;
}

bool genislet(db::Database& db, const QString& tablo, const QString& alan)
{
    return genislet(db, tablo, QStringList{alan});
}

bool genislet(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    std::vector<db::FieldDef> genisler;
    for (const QString& alan : alanlar) {
        if (!alanVar(db, tablo, alan))
            throw db::Error(db::ErrorKind::NotFound,
                            QStringLiteral("'%1' tablosunda '%2' alanı bulunamadı.").arg(tablo, alan));
        if (darMi(db, tablo, alan))
            genisler.push_back(katalogAlaniGetir(tablo, alan));
    }
    if (genisler.empty())
        return false;
    // One change inside the layer's savepoint: the columns have their new sizes with every value,
    // or the table is untouched. No side column is ever left behind.
    db.alterFields(tablo, genisler);
    return true;
}

bool tabloOlustur(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    if (db.tableExists(tablo))
        return false;
    const db::TableDef& katalog = katalogTablosuGetir(tablo);
    db::TableDef yeni;
    yeni.name = katalog.name;
    if (alanlar.isEmpty()) {
        yeni.fields = katalog.fields;
    } else {
        for (const QString& alan : alanlar)
            yeni.fields.push_back(katalogAlaniGetir(tablo, alan));
    }
    for (const db::IndexDef& x : katalog.indexes) {
        const bool tamam = std::all_of(x.fields.begin(), x.fields.end(), [&](const QString& f) {
            return std::any_of(yeni.fields.begin(), yeni.fields.end(), [&](const db::FieldDef& y) {
                return y.name.compare(f, Qt::CaseInsensitive) == 0;
            });
        });
        if (tamam)
            yeni.indexes.push_back(x);
    }
    db.createTable(yeni);
    return true;
}

bool tabloyuTamamla(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    if (tabloOlustur(db, tablo, alanlar))
        return true;
    const db::TableDef& katalog = katalogTablosuGetir(tablo);
    QStringList eklenecek = alanlar;
    if (eklenecek.isEmpty())
        for (const db::FieldDef& f : katalog.fields)
            eklenecek << f.name;
    alanlariEkle(db, tablo, eklenecek);
    for (const db::IndexDef& x : katalog.indexes) {
        const bool tamam = std::all_of(x.fields.begin(), x.fields.end(),
                                       [&](const QString& f) { return db.fieldExists(tablo, f); });
        if (tamam)
            indeksOlustur(db, tablo, x.name);
    }
    return false;
}

void indeksOlustur(db::Database& db, const QString& tablo, const QString& indeks)
{
    if (db.indexExists(tablo, indeks))
        return;
    db.createIndex(tablo, katalogIndeksiGetir(tablo, indeks));
}

void indeksSil(db::Database& db, const QString& tablo, const QString& indeks)
{
    const std::optional<db::TableDef> t = db.table(tablo);
    if (!t)
        return;
    for (const db::IndexDef& x : t->indexes) {
        const bool bu = indeks.isEmpty() ? x.primary : x.name.compare(indeks, Qt::CaseInsensitive) == 0;
        if (bu) {
            db.dropIndex(tablo, x.name);
            return;
        }
    }
}

bool alanSil(db::Database& db, const QString& tablo, const QString& alan)
{
    return !alanlariSil(db, tablo, {alan}).isEmpty();
}

QStringList alanlariSil(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    const std::optional<db::TableDef> t = db.table(tablo);
    if (!t)
        return {};
    QStringList silinecek;
    for (const QString& alan : alanlar) {
        const auto f = std::find_if(t->fields.begin(), t->fields.end(), [&](const db::FieldDef& x) {
            return x.name.compare(alan, Qt::CaseInsensitive) == 0;
        });
        if (f == t->fields.end() || silinecek.contains(f->name))
            continue;
        const bool indekste = std::any_of(t->indexes.begin(), t->indexes.end(), [&](const db::IndexDef& x) {
            return x.fields.contains(f->name, Qt::CaseInsensitive);
        });
        if (!indekste && qsizetype(t->fields.size()) - silinecek.size() > 1)
            silinecek << f->name;
    }
    if (!silinecek.isEmpty())
        db.dropFields(tablo, silinecek);
    return silinecek;
}

void tabloSil(db::Database& db, const QString& tablo)
{
    if (db.tableExists(tablo))
        db.dropTable(tablo);
}

void tumSatirlaraYaz(db::Database& db, const QString& tablo, const QString& alan,
                     const QVariant& deger)
{
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(ad(tablo), ad(alan)), {deger});
}

QString sigdir(const QString& metin, const QString& tablo, const QString& alan)
{
    const db::FieldDef& f = katalogAlaniGetir(tablo, alan);
    if (f.type != db::FieldType::Text || metin.size() <= f.size)
        return metin;
    return metin.left(f.size);
}

} // namespace nuvri::schema::yil
