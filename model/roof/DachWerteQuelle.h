// The source of roof values that a roof-plane definition takes over through its DachMakroAnwenden:
// the roof macro's value set or the values of the roof edit dialog. The definition resets the
// values derived from the old ones; the source only writes its own.
#pragma once

class CDachflaechenDialogTyp;
class CProfilDaten;

class IDachWerteQuelle
{
public:
    virtual ~IDachWerteQuelle() = default;
    // Writes the source's values into the definition; whether any of them changed.
    virtual bool Anwenden(CDachflaechenDialogTyp& definition) const = 0;
    // On: the constructed planes the values go to become gables.
    virtual bool IstGiebel() const = 0;
};

// The roof edit dialog's values: the pitch, and the overhang and eaves height where the record
// holds them. A vertical pitch makes a gable.
class CProfilDatenQuelle : public IDachWerteQuelle
{
public:
    explicit CProfilDatenQuelle(const CProfilDaten& daten) : m_Daten(daten) {}
    // A definition that takes a value is marked changed.
    bool Anwenden(CDachflaechenDialogTyp& definition) const override;
    bool IstGiebel() const override;

private:
    const CProfilDaten& m_Daten;
};
