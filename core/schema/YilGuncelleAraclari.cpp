/*
 * Catalogue-driven helpers for changing tables, which also let column additions and widenings
 * planned for later steps be made together beforehand. The expected order around a step is
 * adimBasliyor, the step itself, then adimBitti; geriAl takes back the early changes of a failed
 * step and of those after it. In between, the helpers find the active OnEklenenler through
 * s_etkin: a column changed early counts as missing, or as still narrow, until the step it was
 * planned for claims it with al. A step thus gets the same answers as if nothing had been
 * prepared. With no active object the helpers change the table directly.
 */
#include "core/schema/YilGuncelleAraclari.h"

#include "core/schema/Catalogue.h"

#include <algorithm>
#include <deque>

namespace nuvri::schema::yil {

// Turns an unknown table into a NotFound error carrying its name, so callers use the reference
// without a null test and a misspelt table stops the step.
const db::TableDef& katalogTablosuGetir(const QString& tablo)
{
    const db::TableDef* t = yilTablosu(tablo);
    if (!t)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Yıl veri tabanı tanımında '%1' tablosu yok.").arg(tablo));
    return *t;
}

// The table is resolved first, so a wrong table name is reported as such and not as a missing
// column.
const db::FieldDef& katalogAlaniGetir(const QString& tablo, const QString& alan)
{
    const db::FieldDef* f = katalogAlani(katalogTablosuGetir(tablo), alan);
    if (!f)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Yıl veri tabanı tanımında %1.%2 alanı yok.").arg(tablo, alan));
    return *f;
}

// The index must be in the catalogue; indeksOlustur gets here only after finding that the database
// has none of that name.
const db::IndexDef& katalogIndeksiGetir(const QString& tablo, const QString& indeks)
{
    const db::IndexDef* i = katalogIndeksi(katalogTablosuGetir(tablo), indeks);
    if (!i)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Yıl veri tabanı tanımında '%1' tablosunun '%2' dizini yok.")
                            .arg(tablo, indeks));
    return *i;
}

// Quotes a name as an SQL identifier, doubling inner quotes: a"b becomes "a""b". Names cannot be
// bound as parameters, so the statements built here pass table and column names through it.
QString ad(const QString& tanim)
{
    QString s = tanim;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

namespace {

// The object the helpers consult, null when no run prepares columns. It is a plain pointer: a
// second OnEklenenler replaces the first as the active one, and all of this expects a single
// thread.
OnEklenenler* s_etkin = nullptr;

QString eklenemedi(const QString& tablo, const QString& alan)
{
    return QStringLiteral("'%1' tablosu bulunamadığı için '%2' alanı eklenemedi.").arg(tablo, alan);
}

// What one call adds: columns the table lacks, and columns the run added ahead of this step.
struct Eksikler {
    std::vector<db::FieldDef> eklenecek;
    // These point into the m_alanlar of the active object, so they hold only while no entry is
    // added or erased there; ekle uses them up before it returns.
    std::vector<const OnEklenenler::Alan*> onceden;
    QStringList adlar; // both, in the order asked
};

// The catalogue's columns among `alanlar` that the table lacks, in order; a missing table throws.
Eksikler eksikAlanlar(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    Eksikler e;
    OnEklenenler* on = OnEklenenler::etkin();
    for (const QString& alan : alanlar) {
        // A name asked twice, in whatever case, counts once; otherwise the second would reach
        // addFields as a duplicate column.
        if (e.adlar.contains(alan, Qt::CaseInsensitive))
            continue;
        // Has to come before fieldExists: a column made ahead is already in the table, would be
        // passed over as an old one, and would stay unclaimed until adimBitti throws.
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
    // Checked after the loop, when the early columns this call asked for are already claimed. What
    // is still pending belongs to a later point, and a column appended now would land behind it.
    if (on && !e.eklenecek.empty())
        on->yeniAlanDenetle(tablo);
    return e;
}

// Every row gets the values. Columns whose rows were all given the same value in advance are only
// read: a row still lacking it (one written since) gets it, the others are not written again.
void doldur(db::Database& db, const QString& tablo, const Eksikler& e, const std::vector<DegerliAlan>& alanlar)
{
    // The three lists grow together, so the n-th value belongs to the n-th assignment and the n-th
    // comparison.
    QStringList atamalar;
    QStringList farklar;
    QVariantList degerler;
    // Stays true while the valued columns were all filled ahead with the same value; a single one
    // that was not makes the UPDATE write all rows.
    bool hepsiOnceden = true;
    for (const QString& adi : e.adlar) {
        for (const DegerliAlan& a : alanlar) {
            if (a.alan.compare(adi, Qt::CaseInsensitive) != 0)
                continue;
            // An invalid QVariant means the step gives no value, and the column is left as it was
            // added.
            if (a.deger.isValid()) {
                atamalar << ad(adi) + QStringLiteral(" = ?");
                farklar << ad(adi) + QStringLiteral(" IS NOT ?");
                degerler << a.deger;
                const auto on = std::find_if(e.onceden.begin(), e.onceden.end(), [&](const OnEklenenler::Alan* x) {
                    return x->alan.compare(adi, Qt::CaseInsensitive) == 0;
                });
                // Types are compared too, because QVariant holds the int 1 and the double 1.0 to
                // be equal although they are bound to the statement differently.
                hepsiOnceden = hepsiOnceden && on != e.onceden.end() && (*on)->onDeger.isValid() &&
                               (*on)->onDeger.typeId() == a.deger.typeId() && (*on)->onDeger == a.deger;
            }
            break;
        }
    }
    // Plan and step have to agree: a column filled ahead for a step that gives no value would hold
    // data the step alone would not have written.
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
        // For a = 0 and b = 'x' this gives SET "a" = ?, "b" = ? WHERE "a" IS NOT ? OR "b" IS NOT
        // ?. IS NOT also catches NULL, which <> would let slip.
        sql += QStringLiteral(" WHERE ") + farklar.join(QStringLiteral(" OR "));
        // The comparisons need the values a second time, after those of the assignments. The
        // explicit copy keeps the list from appending itself while it grows.
        degerler += QVariantList(degerler);
    }
    db.execute(sql, degerler);
}

// Common core of alanEkle and alanlariEkle. Columns the table had before are neither added nor
// written, so the data in them survives a repeated run, and the result is then empty.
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

// Answers as the step would see it without preparation: a column made ahead but not yet claimed is
// reported as absent.
bool alanVar(db::Database& db, const QString& tablo, const QString& alan)
{
    const OnEklenenler* on = OnEklenenler::etkin();
    return db.fieldExists(tablo, alan) && !(on && on->bekliyor(tablo, alan));
}

// True when the column is new to this step, whether added now or ahead of it, so the caller can
// hang follow-up work on the result.
bool alanEkle(db::Database& db, const QString& tablo, const QString& alan)
{
    return !ekle(db, tablo, {{alan, QVariant()}}).isEmpty();
}

// The value goes to existing rows only if this call adds or claims the column; an older column
// keeps its contents.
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

// Returns the new columns in catalogue spelling and in the order asked, so that follow-up work can
// be limited to them.
QStringList alanlariEkle(db::Database& db, const QString& tablo, const std::vector<DegerliAlan>& alanlar)
{
    return ekle(db, tablo, alanlar);
}

// Assigns each plan entry the latest preparation step not after its own step, or its own step if
// there is none. With preparation steps 5 and 20, an entry of step 3 stays at 3, one of 12 goes to
// 5 and one of 25 to 20. The list must be ascending.
OnEklenenler::OnEklenenler(std::vector<PlanliEkleme> plan, const std::vector<int>& hazirlik) : m_plan(std::move(plan))
{
    for (const PlanliEkleme& p : m_plan) {
        int adim = p.adim;
        for (const int h : hazirlik)
            if (h <= p.adim && (adim == p.adim || h > adim))
                adim = h;
        m_hazirlik.push_back(adim);
    }
    // The address is registered, so the object has to stay in place for as long as it is active.
    s_etkin = this;
}

namespace {

// Narrow means another type or a smaller size: 10 against a catalogue size of 50 is narrow, 60
// against 50 is not, so a wider column is never cut down.
bool katalogdanDar(const db::FieldDef& mevcut, const db::FieldDef& hedef)
{
    return mevcut.type != hedef.type || mevcut.size < hedef.size;
}

} // namespace

// Works out the changes of the given plan entries against the tables as they stand, makes them in
// one transaction and only then records them. An exception on the way leaves m_alanlar as it was.
void OnEklenenler::hazirla(db::Database& db, const std::vector<std::size_t>& girdiler)
{
    std::vector<Alan> yeniler;
    std::vector<db::Database::TableFieldChanges> degisiklikler;
    // The definitions in tanimlar are read before the change, so columns chosen by earlier entries
    // of this call have to be looked up in yeniler.
    const auto planli = [&](const QString& tablo, const QString& alan) {
        return std::any_of(yeniler.begin(), yeniler.end(), [&](const Alan& x) {
            return x.tablo.compare(tablo, Qt::CaseInsensitive) == 0 && x.alan.compare(alan, Qt::CaseInsensitive) == 0;
        });
    };
    // Collects the changes under one entry per table, so changeTables receives a table once. The
    // reference is good only until the next call, which may grow the vector.
    const auto degisiklik = [&](const QString& tablo) -> db::Database::TableFieldChanges& {
        for (db::Database::TableFieldChanges& d : degisiklikler)
            if (d.table == tablo)
                return d;
        degisiklikler.push_back({tablo, {}, {}});
        return degisiklikler.back();
    };
    // The tables' definitions, read once each.
    std::deque<db::TableDef> tanimlar; // kept in place: the fields found point into it
    const auto alani = [&](const QString& tablo, const QString& alan) -> const db::FieldDef* {
        auto t = std::find_if(tanimlar.begin(), tanimlar.end(),
                              [&](const db::TableDef& x) { return x.name.compare(tablo, Qt::CaseInsensitive) == 0; });
        if (t == tanimlar.end()) {
            // A table that is not there gets an empty definition, so its columns simply count as
            // missing.
            tanimlar.push_back(db.table(tablo).value_or(db::TableDef{tablo, {}, {}}));
            t = tanimlar.end() - 1;
        }
        const auto f = std::find_if(t->fields.begin(), t->fields.end(),
                                    [&](const db::FieldDef& x) { return x.name.compare(alan, Qt::CaseInsensitive) == 0; });
        return f == t->fields.end() ? nullptr : &*f;
    };
    for (const std::size_t i : girdiler) {
        const PlanliEkleme& p = m_plan[i];
        const QString tablo = katalogTablosuGetir(p.tablo).name;
        // The entry is dropped when the table already has the kosul column.
        if (!p.kosul.isEmpty() && alani(tablo, p.kosul))
            continue;
        // With darKosul the entry applies only if that column is in the file, is still narrower
        // than the catalogue's and is not itself being changed in this call.
        if (!p.darKosul.isEmpty()) {
            const db::FieldDef* f = alani(tablo, p.darKosul);
            if (!f || planli(tablo, p.darKosul) || !katalogdanDar(*f, katalogAlaniGetir(tablo, p.darKosul)))
                continue;
        }
        for (const DegerliAlan& a : p.alanlar) {
            if (planli(tablo, a.alan) || alani(tablo, a.alan))
                continue;
            Alan yeni;
            yeni.adim = p.adim;
            yeni.tablo = tablo;
            yeni.alan = katalogAlaniGetir(tablo, a.alan).name;
            yeni.onDeger = a.deger;
            // The expression can be computed ahead only from a column that holds data already; a
            // source added in this same call has nothing in it yet.
            if (!p.ifade.isEmpty() && alani(tablo, p.ifadeKaynagi) && !planli(tablo, p.ifadeKaynagi))
                yeni.onIfade = p.ifade;
            yeniler.push_back(yeni);
            degisiklik(tablo).appended.push_back(katalogAlaniGetir(tablo, a.alan));
        }
        for (const QString& alan : p.genisler) {
            const db::FieldDef* f = alani(tablo, alan);
            if (!f || planli(tablo, alan) || !katalogdanDar(*f, katalogAlaniGetir(tablo, alan)))
                continue;
            Alan yeni;
            yeni.adim = p.adim;
            yeni.tablo = tablo;
            yeni.alan = katalogAlaniGetir(tablo, alan).name;
            yeni.genis = true;
            // The old definition is kept so that geriAl can narrow the column again.
            yeni.eski = *f;
            yeniler.push_back(yeni);
            degisiklik(tablo).altered.push_back(katalogAlaniGetir(tablo, alan));
        }
    }
    if (degisiklikler.empty())
        return;
    // Columns and their first values belong to one transaction, so a failed fill does not leave
    // added columns that m_alanlar knows nothing of.
    db::Transaction t(db);
    db.changeTables(degisiklikler);
    for (const db::Database::TableFieldChanges& d : degisiklikler) {
        QStringList atamalar;
        QVariantList degerler;
        for (const Alan& a : yeniler) {
            if (a.tablo == d.table && !a.genis && a.onDeger.isValid()) {
                atamalar << ad(a.alan) + QStringLiteral(" = ?");
                degerler << a.onDeger;
            } else if (a.tablo == d.table && !a.onIfade.isEmpty()) {
                atamalar << ad(a.alan) + QStringLiteral(" = (") + a.onIfade + QLatin1Char(')');
            }
        }
        if (!atamalar.isEmpty())
            db.execute(QStringLiteral("UPDATE %1 SET %2").arg(ad(d.table), atamalar.join(QStringLiteral(", "))), degerler);
    }
    // total_changes() is SQLite's count of rows written on this connection. It is read after the
    // fills, so they do not look like later changes to onceHesaplanan.
    const bool hesaplandi = std::any_of(yeniler.begin(), yeniler.end(), [](const Alan& a) { return !a.onIfade.isEmpty(); });
    const qint64 sayac = hesaplandi ? db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong() : -1;
    t.commit();
    // Recorded after the commit: from here on the helpers treat these columns as pending.
    m_alanlar.insert(m_alanlar.end(), yeniler.begin(), yeniler.end());
    if (hesaplandi)
        m_hesapSayaci = sayac;
}

OnEklenenler::~OnEklenenler()
{
    // Clears the pointer only if it is still this object's, so a later object stays active.
    if (s_etkin == this)
        s_etkin = nullptr;
}

OnEklenenler* OnEklenenler::etkin()
{
    return s_etkin;
}

// Call before the step runs: it sets the step number that al and adimBitti check against, then
// makes the changes whose preparation falls on this step, for the tables that exist.
void OnEklenenler::adimBasliyor(db::Database& db, int adim)
{
    m_adim = adim;
    std::vector<std::size_t> simdi;
    std::vector<std::size_t> bekleyen;
    for (std::size_t i = 0; i < m_plan.size(); ++i) {
        if (m_hazirlik[i] == adim)
            (db.tableExists(m_plan[i].tablo) ? simdi : bekleyen).push_back(i);
    }
    // A table the steps before make: its changes wait for its first step among them (the plan is
    // in step order).
    for (const std::size_t i : bekleyen) {
        const auto ilk = std::find_if(bekleyen.begin(), bekleyen.end(), [&](std::size_t j) {
            return m_plan[j].tablo.compare(m_plan[i].tablo, Qt::CaseInsensitive) == 0;
        });
        // If step 5 prepares entries of steps 12 and 30 for a table not yet made, both move to 12.
        // If the table is still missing at 12, both become -1 and are not prepared any more.
        m_hazirlik[i] = m_plan[*ilk].adim > adim ? m_plan[*ilk].adim : -1;
    }
    if (simdi.empty())
        return;
    try {
        hazirla(db, simdi);
    } catch (const db::Error&) {
        // The steps make these changes one by one.
    }
}

// Call after the step: an early change planned for it that it did not claim means plan and step
// disagree, and it throws rather than keep a change no step asked for.
void OnEklenenler::adimBitti() const
{
    for (const Alan& a : m_alanlar) {
        if (a.adim == m_adim && !a.alindi)
            throw db::Error(db::ErrorKind::Other,
                            QStringLiteral("%1.%2 alanı bu adım için önceden değiştirildi, ama adım onu değiştirmedi.")
                                .arg(a.tablo, a.alan));
        // A column filled by expression also has to be asked for through onceHesaplanan with
        // exactly the same expression text.
        if (a.adim == m_adim && !a.onIfade.isEmpty() && !a.ifadeAlindi)
            throw db::Error(db::ErrorKind::Other,
                            QStringLiteral("%1.%2 alanı önceden hesaplanarak dolduruldu, ama adım onu aynı biçimde "
                                           "doldurmadı.")
                                .arg(a.tablo, a.alan));
    }
}

// Returns a condition to append to the WHERE of the step's own filling UPDATE. It is empty, so the
// step fills as usual, unless the current step has claimed the column and it was computed ahead
// with this expression. Ask after adding the column, since alinan sees claimed ones only.
QString onceHesaplanan(db::Database& db, const QString& tablo, const QString& alan, const QString& ifade)
{
    OnEklenenler* on = OnEklenenler::etkin();
    OnEklenenler::Alan* a = on ? on->alinan(tablo, alan) : nullptr;
    if (!a || a->onIfade != ifade)
        return {};
    a->ifadeAlindi = true;
    // Nothing was written on the connection since hazirla last read the counter, so the computed
    // values are taken to stand and the UPDATE is made to match no row.
    if (db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong() == on->hesapSayaci())
        return QStringLiteral(" AND 0");
    // Rows were written in the meantime, so those whose value differs from the expression are
    // computed again; IS NOT counts a NULL as differing.
    return QStringLiteral(" AND %1 IS NOT (%2)").arg(ad(a->alan), ifade);
}

// Drops the columns added ahead for the given step and later ones and gives widened columns their
// old definition back. To be called after the failed step's own changes are rolled back; changes
// belonging to earlier steps stay.
void OnEklenenler::geriAl(db::Database& db, int adim)
{
    std::vector<QString> tablolar;
    for (const Alan& a : m_alanlar)
        if (a.adim >= adim && std::find(tablolar.begin(), tablolar.end(), a.tablo) == tablolar.end())
            tablolar.push_back(a.tablo);
    db::Transaction t(db);
    for (const QString& tablo : tablolar) {
        QStringList silinecek;
        std::vector<db::FieldDef> daraltilacak;
        for (const Alan& a : m_alanlar) {
            // A table the failed step made went with its savepoint, and the columns made with it.
            if (a.tablo != tablo || a.adim < adim || !db.fieldExists(tablo, a.alan))
                continue;
            if (a.genis)
                daraltilacak.push_back(a.eski);
            else
                silinecek << a.alan;
        }
        if (!silinecek.isEmpty())
            db.dropFields(tablo, silinecek);
        if (!daraltilacak.empty())
            db.alterFields(tablo, daraltilacak);
    }
    t.commit();
    // Forgotten only after the commit, so that the list keeps matching the file if the rollback
    // itself fails.
    m_alanlar.erase(std::remove_if(m_alanlar.begin(), m_alanlar.end(), [&](const Alan& a) { return a.adim >= adim; }),
                    m_alanlar.end());
}

// Additions and widenings are separate entries, so genis is part of the key along with the names,
// which are compared without regard to case.
OnEklenenler::Alan* OnEklenenler::bul(const QString& tablo, const QString& alan, bool genis)
{
    for (Alan& a : m_alanlar)
        if (a.genis == genis && a.tablo.compare(tablo, Qt::CaseInsensitive) == 0 &&
            a.alan.compare(alan, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

// The other overload changes nothing itself, so casting const away merely spares a second copy of
// the search.
const OnEklenenler::Alan* OnEklenenler::bul(const QString& tablo, const QString& alan, bool genis) const
{
    return const_cast<OnEklenenler*>(this)->bul(tablo, alan, genis);
}

// Pending means changed in the file but not yet claimed by its step.
bool OnEklenenler::bekliyor(const QString& tablo, const QString& alan, bool genis) const
{
    const Alan* a = bul(tablo, alan, genis);
    return a && !a->alindi;
}

// Finds additions claimed by the current step only; one claimed by an earlier step gives null.
OnEklenenler::Alan* OnEklenenler::alinan(const QString& tablo, const QString& alan)
{
    Alan* a = bul(tablo, alan, false);
    return a && a->alindi && a->adim == m_adim ? a : nullptr;
}

// Claims an early change for the running step. Null means there is nothing to claim, because it
// was not made ahead or was already claimed, and the caller goes by the table itself.
OnEklenenler::Alan* OnEklenenler::al(const QString& tablo, const QString& alan, bool genis)
{
    Alan* a = bul(tablo, alan, genis);
    if (!a || a->alindi)
        return nullptr;
    // A claim from another step than the planned one would make adimBitti and geriAl work with the
    // wrong step, so it stops here.
    if (a->adim != m_adim)
        throw db::Error(db::ErrorKind::Other, QStringLiteral("%1.%2 alanı %3. adım için önceden değiştirildi, ama %4. "
                                                             "adım değiştiriyor.")
                                                  .arg(a->tablo, a->alan)
                                                  .arg(a->adim)
                                                  .arg(m_adim));
    a->alindi = true;
    return a;
}

// Keeps the column order the steps would give one by one: a new column is appended at the end,
// behind pending ones that should follow it. Widenings do not move columns and are ignored.
void OnEklenenler::yeniAlanDenetle(const QString& tablo) const
{
    for (const Alan& a : m_alanlar)
        if (!a.alindi && !a.genis && a.tablo.compare(tablo, Qt::CaseInsensitive) == 0)
            throw db::Error(db::ErrorKind::Other,
                            QStringLiteral("'%1' tablosuna önceden eklenen alanlardan önce gelecek bir alan (%2. adım) "
                                           "eklenemez.")
                                .arg(tablo)
                                .arg(m_adim));
}

// The plan entries of a table still to be made at a later step; none when one of them has a
// condition or a widening.
std::vector<std::size_t> OnEklenenler::bekleyenGirdiler(const QString& tablo) const
{
    std::vector<std::size_t> girdiler;
    for (std::size_t i = 0; i < m_plan.size(); ++i) {
        // Entries already handled are passed over, including those set to -1, which lies below any
        // step number.
        if (m_hazirlik[i] <= m_adim || m_plan[i].tablo.compare(tablo, Qt::CaseInsensitive) != 0)
            continue;
        const PlanliEkleme& p = m_plan[i];
        // All or nothing: with one such entry the table is created without early columns, and its
        // entries keep their own preparation step.
        if (!p.kosul.isEmpty() || !p.darKosul.isEmpty() || !p.genisler.isEmpty())
            return {};
        girdiler.push_back(i);
    }
    return girdiler;
}

// Columns to create along with the table, in plan order, leaving out those the caller asks for
// itself and repeats in the plan.
std::vector<db::FieldDef> OnEklenenler::tabloIcinOnceden(const QString& tablo, const std::vector<db::FieldDef>& alanlar) const
{
    std::vector<db::FieldDef> v;
    const auto var = [](const std::vector<db::FieldDef>& l, const QString& alan) {
        return std::any_of(l.begin(), l.end(), [&](const db::FieldDef& f) { return f.name.compare(alan, Qt::CaseInsensitive) == 0; });
    };
    for (const std::size_t i : bekleyenGirdiler(tablo))
        for (const DegerliAlan& a : m_plan[i].alanlar)
            if (!var(alanlar, a.alan) && !var(v, a.alan))
                v.push_back(katalogAlaniGetir(tablo, a.alan));
    return v;
}

// Call right after creating the table and within the same step, because the entries are selected
// anew by the current step. The columns become pending, just as if hazirla had added them.
void OnEklenenler::tabloOlusturuldu(const QString& tablo, const std::vector<db::FieldDef>& onceden)
{
    std::vector<Alan> yeniler;
    for (const std::size_t i : bekleyenGirdiler(tablo)) {
        const PlanliEkleme& p = m_plan[i];
        for (const DegerliAlan& a : p.alanlar) {
            const auto f = std::find_if(onceden.begin(), onceden.end(),
                                        [&](const db::FieldDef& x) { return x.name.compare(a.alan, Qt::CaseInsensitive) == 0; });
            const bool alindi = std::any_of(yeniler.begin(), yeniler.end(),
                                            [&](const Alan& x) { return x.alan.compare(a.alan, Qt::CaseInsensitive) == 0; });
            // A column the table was asked to have is the creating step's own and is not recorded;
            // if the plan names a column twice, the first entry wins.
            if (f == onceden.end() || alindi)
                continue;
            Alan yeni;
            yeni.adim = p.adim;
            yeni.tablo = katalogTablosuGetir(tablo).name;
            yeni.alan = f->name;
            yeni.onDeger = a.deger;
            yeniler.push_back(yeni);
        }
        // Its change is made: the table's first step of the plan has nothing left to do.
        m_hazirlik[i] = -1;
    }
    m_alanlar.insert(m_alanlar.end(), yeniler.begin(), yeniler.end());
}

// Pending columns with the values their steps will give. Rows inserted with these values already
// satisfy the comparison in doldur and are not written again.
std::vector<DegerliAlan> OnEklenenler::onDegerler(const QString& tablo) const
{
    std::vector<DegerliAlan> v;
    for (const Alan& a : m_alanlar)
        if (!a.alindi && !a.genis && a.onDeger.isValid() && a.tablo.compare(tablo, Qt::CaseInsensitive) == 0)
            v.push_back({a.alan, a.onDeger});
    return v;
}

// A widening made ahead but not claimed still answers true, although the file already has the new
// size; otherwise the step would skip it and adimBitti would throw.
bool darMi(db::Database& db, const QString& tablo, const QString& alan)
{
    const OnEklenenler* on = OnEklenenler::etkin();
    if (on && on->bekliyor(tablo, alan, true))
        return true;
    const std::optional<db::FieldDef> mevcut = db.field(tablo, alan);
    // A missing column is not narrow, and neither is one added ahead that its step has yet to
    // claim.
    if (!mevcut || !alanVar(db, tablo, alan))
        return false;
    const db::FieldDef& hedef = katalogAlaniGetir(tablo, alan);
    return mevcut->type != hedef.type || mevcut->size < hedef.size;
}

bool genislet(db::Database& db, const QString& tablo, const QString& alan)
{
    return genislet(db, tablo, QStringList{alan});
}

// All named columns must exist as the step sees them, or it throws. The result is true if
// something was widened now or had been ahead of this step, and false if all were wide enough.
bool genislet(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    OnEklenenler* on = OnEklenenler::etkin();
    std::vector<db::FieldDef> genisler;
    bool onceden = false;
    for (const QString& alan : alanlar) {
        if (!alanVar(db, tablo, alan))
            throw db::Error(db::ErrorKind::NotFound,
                            QStringLiteral("'%1' tablosunda '%2' alanı bulunamadı.").arg(tablo, alan));
        if (on && on->al(tablo, alan, true)) {
            onceden = true;
            continue;
        }
        if (darMi(db, tablo, alan))
            genisler.push_back(katalogAlaniGetir(tablo, alan));
    }
    if (genisler.empty())
        return onceden;
    // One change inside the layer's savepoint: the columns have their new sizes with every value,
    // or the table is untouched. No side column is ever left behind.
    db.alterFields(tablo, genisler);
    return true;
}

// Creates the table from the catalogue with the listed columns, or with all of them for an empty
// list. An existing table is left untouched and gives false, even if it lacks columns.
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
        // An index is taken over only if all its columns are in the new table: one on A and B is
        // left out when only A is asked for.
        const bool tamam = std::all_of(x.fields.begin(), x.fields.end(), [&](const QString& f) {
            return std::any_of(yeni.fields.begin(), yeni.fields.end(), [&](const db::FieldDef& y) {
                return y.name.compare(f, Qt::CaseInsensitive) == 0;
            });
        });
        if (tamam)
            yeni.indexes.push_back(x);
    }
    // The columns the run will add ahead to this table come with it (the indexes are those of the
    // columns asked for, as when they come later).
    OnEklenenler* on = OnEklenenler::etkin();
    // Looked up after the indexes are chosen, so an early column cannot bring in an index before
    // its step.
    const std::vector<db::FieldDef> onceden = on ? on->tabloIcinOnceden(yeni.name, yeni.fields) : std::vector<db::FieldDef>();
    yeni.fields.insert(yeni.fields.end(), onceden.begin(), onceden.end());
    db.createTable(yeni);
    if (on && !onceden.empty())
        on->tabloOlusturuldu(yeni.name, onceden);
    return true;
}

// True only if the table was created here; completing an existing one gives false even when
// columns were added. Such columns get no values.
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

// Only the name is compared, so an existing index of that name stays even if its columns differ
// from the catalogue's.
void indeksOlustur(db::Database& db, const QString& tablo, const QString& indeks)
{
    if (db.indexExists(tablo, indeks))
        return;
    db.createIndex(tablo, katalogIndeksiGetir(tablo, indeks));
}

// An empty name means the primary index, whatever it is called. At most one index is dropped; a
// missing table or index is no error.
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

// Drops what can go in one call and returns those names in the table's spelling. A column used by
// an index is kept, so a step that wants it gone has to drop the index first.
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
        // At least one column has to remain: if both columns of a two-column table are asked for,
        // the first passes (2 - 0 > 1) and the second does not (2 - 1 = 1).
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

// Writes all rows whatever they hold, whereas doldur leaves alone those already filled ahead.
void tumSatirlaraYaz(db::Database& db, const QString& tablo, const QString& alan,
                     const QVariant& deger)
{
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(ad(tablo), ad(alan)), {deger});
}

// Prepares the two parts of a multi-row INSERT: the head with the column names and one group of
// placeholders per row. Rows given to ekle need their values in the order of sutunlar.
GrupluEkleme::GrupluEkleme(db::Database& db, const QString& tablo, const QStringList& sutunlar, Hata hata)
    : m_db(db), m_hata(std::move(hata))
{
    QStringList adlar;
    QStringList yerler;
    for (const QString& s : sutunlar) {
        adlar << ad(s);
        yerler << QStringLiteral("?");
    }
    m_bas = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(ad(tablo), adlar.join(QStringLiteral(", ")));
    m_yer = QLatin1Char('(') + yerler.join(QStringLiteral(", ")) + QLatin1Char(')');
    m_bekleyen.reserve(kGrup);
}

// Writes when kGrup rows are waiting; a smaller remainder stays in m_bekleyen until bitir is
// called.
void GrupluEkleme::ekle(QVariantList satir)
{
    m_bekleyen.push_back(std::move(satir));
    if (m_bekleyen.size() == kGrup)
        bitir();
}

// Tries the waiting rows as one statement and, if that fails, one at a time, so a bad row costs
// only itself. With m_ilk at 200 and the second of three rows refused, two are counted in
// m_eklenen, m_hata gets 201 and m_ilk ends at 203.
void GrupluEkleme::bitir()
{
    if (m_bekleyen.size() > 1) {
        QStringList yerler;
        QVariantList hepsi;
        for (const QVariantList& r : m_bekleyen) {
            yerler << m_yer;
            // Appends the row's values one by one, not the row as a single value, to match the
            // flat run of placeholders.
            hepsi << r;
        }
        try {
            // SQLite undoes a multi-row INSERT that fails on a constraint as a whole, so the retry
            // below does not insert rows twice.
            m_db.execute(m_bas + yerler.join(QStringLiteral(", ")), hepsi);
            m_eklenen += int(m_bekleyen.size());
            m_ilk += m_bekleyen.size();
            m_bekleyen.clear();
            return;
        } catch (const db::Error&) {
        }
    }
    const QString tek = m_bas + m_yer;
    for (const QVariantList& r : m_bekleyen) {
        try {
            m_db.execute(tek, r);
            ++m_eklenen;
        } catch (const db::Error& e) {
            // m_ilk is the position of the row among all rows given, not within the group, so the
            // receiver can find it in its source.
            m_hata(m_ilk, e);
        }
        ++m_ilk;
    }
    m_bekleyen.clear();
}

// Cuts text to the catalogue size of the column: with size 5, "Ankara" becomes "Ankar". Columns of
// other types get the text unchanged, and an unknown column throws.
QString sigdir(const QString& metin, const QString& tablo, const QString& alan)
{
    const db::FieldDef& f = katalogAlaniGetir(tablo, alan);
    if (f.type != db::FieldType::Text || metin.size() <= f.size)
        return metin;
    return metin.left(f.size);
}

} // namespace nuvri::schema::yil
