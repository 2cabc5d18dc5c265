/*
 * Looks a secret up in what the base class holds before asking the desktop keyring, and writes it
 * to the base class before the keyring, so a secret set in this run is found even when the keyring
 * refuses it.
 */
#include "platform/Keyring.h"

#include <libsecret/secret.h>

#include "engine/Log.h"
#include "platform/Handle.h"

namespace platform {
namespace {

const SecretSchema kSchema{"game.vardel.Secret",
                           SECRET_SCHEMA_NONE,
                           {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

std::optional<std::string> Keyring::get(const std::string& name) {
    if (auto kept = Secrets::get(name)) return kept;
    // No error is requested, so a lookup that fails reads the same as a secret never stored. The
    // handle frees the library's string after it has been copied.
    const Handle<gchar, secret_password_free> found(secret_password_lookup_sync(
        &kSchema, nullptr, nullptr, "profile", profile_.c_str(), "name", name.c_str(), nullptr));
    return found ? std::optional<std::string>(found.get()) : std::nullopt;
}

void Keyring::set(const std::string& name, const std::string& secret) {
    Secrets::set(name, secret);
    if (!secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Vardel", secret.c_str(), nullptr, nullptr,
                                    "profile", profile_.c_str(), "name", name.c_str(), nullptr)) {
        engine::log_warning("there is no keyring, so the password is kept for this run only");
    }
}

}  // namespace platform
