// Reaches from the session into Qt: must not build, since the session and all it links are Qt-free.
#include "QtCore/QObject"
#include "session/game_session.h"
