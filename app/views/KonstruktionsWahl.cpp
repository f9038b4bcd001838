#include "app/views/KonstruktionsWahl.h"

namespace
{
KonstruktionsWahl& Installiert()
{
    static KonstruktionsWahl s_Wahl;
    return s_Wahl;
}
} // namespace

int FrageKonstruktionsModus()
{
    // Until the walls' dialog is there, the question is answered with one construction layer, the
    // mode every command accepts.
    return Installiert() ? Installiert()() : 1;
}

void SetKonstruktionsWahl(KonstruktionsWahl wahl)
{
    Installiert() = std::move(wahl);
}
