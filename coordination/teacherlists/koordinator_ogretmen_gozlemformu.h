// "Aylık İşyeri Eğitimi Gözlem Formu": a blank monthly observation form for every ticked
// coordinator teacher, with the school's heading lines, the teacher and the approvals filled in.
#pragma once

#include <QDialog>
#include <QList>

#include <vector>

class QRadioButton;

namespace nuvri {

class OgretmenSecimIzgarasi;

class koordinator_ogretmen_gozlemformu : public QDialog {
    Q_OBJECT
public:
    explicit koordinator_ogretmen_gozlemformu(QWidget* parent = nullptr);

    // The ticked teachers in grid order, as their forms name them: trimmed first name, a blank,
    // trimmed surname.
    std::vector<QString> FormOgretmenleri() const;
    // "&Liste Al": one form per ticked teacher in the preview (none ticked: no form).
    void ListeAl();

    OgretmenSecimIzgarasi* ogretmenler() const { return m_ogretmenler; }
    QRadioButton* secenek(int no) const { return m_secenekler.value(no - 1); }

    void reject() override;

private:
    OgretmenSecimIzgarasi* m_ogretmenler = nullptr;
    QList<QRadioButton*> m_secenekler;
};

}  // namespace nuvri
