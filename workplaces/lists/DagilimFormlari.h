// The distribution forms of workplaces by staff size: the workplaces with at least (or fewer
// than) the limit of staff with their current students per field, and the workplaces with more
// (or fewer) staff than the limit with their staff count.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "platform/report/ReportHandler.h"

#include <QStringList>

#include <optional>
#include <vector>

class QLineEdit;
class QRadioButton;

namespace nuvri {

enum class DagilimTuru { Ogrenci, Personel };

// What both windows share: the limit box, the two options, the search and the print.
class DagilimPenceresi : public BelgePenceresi {
    Q_OBJECT
public:
    grid::SpreadGrid* v1() const { return m_sonuc; }
    QLineEdit* txt_sinirlama() const { return m_sinir; }
    QRadioButton* Opt1() const { return m_opt1; }
    QRadioButton* Opt2() const { return m_opt2; }

    // "&İşletme Göster": the result grid; a limit that is no whole number is refused.
    void IsletmeGoster();
    // "&Liste Al": the layout over what the result grid holds now.
    void ListeAl();
    void cikis() { reject(); }

    // The form's title from the limit box, the suffix and the chosen option.
    QString baslik() const;

protected:
    DagilimPenceresi(const QString& ad, DagilimTuru tur, QWidget* ust);
    // Whether a workplace with this staff is taken under the chosen option.
    bool alinir(qint64 personel, qint64 sinir) const;
    // The result grid's rows for the limit.
    virtual std::vector<QStringList> ara(qint64 sinir) = 0;

    grid::SpreadGrid* m_sonuc = nullptr;

private:
    DagilimTuru m_tur;
    QLineEdit* m_sinir = nullptr;
    QLineEdit* m_ek = nullptr;
    QRadioButton* m_opt1 = nullptr;
    QRadioButton* m_opt2 = nullptr;
};

class isletme_listesi_dagilim : public DagilimPenceresi {
    Q_OBJECT
public:
    explicit isletme_listesi_dagilim(QWidget* ust = nullptr);

protected:
    std::vector<QStringList> ara(qint64 sinir) override;
};

class isletme_listesi_dagilim_personel : public DagilimPenceresi {
    Q_OBJECT
public:
    explicit isletme_listesi_dagilim_personel(QWidget* ust = nullptr);

    grid::SpreadGrid* V2() const { return m_isletmeler; }
    void baslik_yaz() {}

protected:
    std::vector<QStringList> ara(qint64 sinir) override;

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
};

// Act_IsletmelerinDagilimFormu1 (students) and Act_IsletmelerinDagilimFormu2 (staff) over the
// window's result grid.
class DagilimFormuRaporu : public report::ReportHandler {
public:
    DagilimFormuRaporu(const grid::SpreadGrid& sonuc, DagilimTuru tur, QString baslik);

    static QString raporAdi(DagilimTuru tur);
    static QString disaAktarmaAdi(DagilimTuru tur);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    const grid::SpreadGrid& m_sonuc;
    DagilimTuru m_tur;
    QString m_baslik;
    int m_sira = 0;
};

} // namespace nuvri
