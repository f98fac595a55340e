#include "core/ZemalError.h"

// The descriptions are the run-time library's French texts; the path or detail a caller passes
// is not part of them, as the error-exit box shows only number, description and procedure.
namespace zemal {

ZemalError ZemalError::fileNotFound(const std::string&) {
    return ZemalError(53, "Fichier introuvable");
}

ZemalError ZemalError::diskFull() {
    return ZemalError(61, "Disque plein");
}

ZemalError ZemalError::pastEndOfFile() {
    return ZemalError(62,
                      "Entr\xE9"
                      "e au-del\xE0 de la fin de fichier");
}

ZemalError ZemalError::permissionDenied(const std::string&) {
    return ZemalError(70,
                      "Permission refus\xE9"
                      "e");
}

ZemalError ZemalError::pathAccess(const std::string&) {
    return ZemalError(75, "Erreur d'acc\xE8s au chemin/fichier");
}

ZemalError ZemalError::typeMismatch() {
    return ZemalError(13, "Incompatibilit\xE9 de type");
}

ZemalError ZemalError::badFileFormat(const std::string&) {
    return ZemalError(321, "Format de fichier non valide");
}

}  // namespace zemal
