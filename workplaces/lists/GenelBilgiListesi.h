// "(Form-2A) İşletmeler Hakkında Genel Bilgiler Listesi": the annex EK-2A on the workplaces to
// which students will be sent in the planning year, one line per ticked workplace.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "platform/report/ReportHandler.h"
#include "workplaces/official/ResmiFormlar.h" // SonrakiDersYili

class QLineEdit;

namespace nuvri {

class isletme_listesi_genelbilgi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit isletme_listesi_genelbilgi(QWidget* ust = nullptr);

    grid::SpreadGrid* v1() const { return m_isletmeler; }
    QLineEdit* txt_liste_tarihi() const { return m_listeTarihi; }
    QLineEdit* txt_planlama_yili() const { return m_planlamaYili; }

    void ListeAl();
    void cikis() { reject(); }

private:
    void doldur();

    grid::SpreadGrid* m_isletmeler = nullptr;
    QLineEdit* m_listeTarihi = nullptr;
    QLineEdit* m_planlamaYili = nullptr;
};

// Act_EK2A over the window's grid and its two text boxes.
class Act_EK2A : public report::ReportHandler {
public:
    Act_EK2A(const grid::SpreadGrid& isletmeler, QString listeTarihi, QString planlamaYili);

    static QString raporAdi() { return QStringLiteral("Act_EK2A"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    void sabitleriYaz(report::Report& rapor) const;

    const grid::SpreadGrid& m_isletmeler;
    QString m_listeTarihi;
    QString m_planlamaYili;
    QString m_okul;
    QString m_il;
    QString m_ilce;
    QString m_mudur;
    int m_satir = 1;
    int m_sira = 0;
};

} // namespace nuvri
