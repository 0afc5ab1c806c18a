/*
 * Keeps preferences in a plain `PreferenceStore`, with values sealed by libsodium where
 * `State::Write` finds encryption on. Getters go through `State::Read`, which knows sealed text by
 * its mark, so plain and sealed entries can stand side by side. The secret is read from a file in
 * the data folder by the constructor, or made by the first write that needs it. To the getters, a
 * value that cannot be decrypted is missing. The plain store is held by reference and must outlive
 * this one.
 */
#include <sodium.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/strings.h"

namespace dozen::platform {
namespace {

// Cipher text is the mark, then in hexadecimal a nonce and the sealed value. The name of the preference is
// authenticated with it, so a value copied to another name does not decrypt.
constexpr std::string_view kCipherMark = "$sealed1$";
constexpr std::size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// A letter for the type, then the value as text.
std::string Serialise(const PreferenceValue& value) {
  // The letter keeps the type through encryption: 42 becomes "i42" and the text "42" becomes
  // "s42". fmt writes a float with the fewest digits that give back the same value, which the
  // comparison in `Write` needs.
  if (const int* number = std::get_if<int>(&value)) return fmt::format("i{}", *number);
  if (const float* number = std::get_if<float>(&value)) return fmt::format("f{}", *number);
  return "s" + std::get<std::string>(value);
}

std::optional<PreferenceValue> Deserialise(std::string_view text) {
  if (text.starts_with('i')) return ParseNumber<int>(text.substr(1));
  if (text.starts_with('f')) return ParseNumber<float>(text.substr(1));
  if (text.starts_with('s')) return std::string(text.substr(1));
  return std::nullopt;
}

/// Null for a plain value.
const std::string* CipherText(const PreferenceValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text && text->starts_with(kCipherMark) ? text : nullptr;
}

std::string Encrypt(const std::string& secret, std::string_view name, const PreferenceValue& value) {
  const std::string message = Serialise(value);
  // Laid out as nonce, cipher text, tag. For 42 that is 24 + 3 + 16 = 43 bytes, so 86 hexadecimal
  // digits after the mark.
  std::string sealed(kNonceBytes + message.size() + kTagBytes, '\0');
  randombytes_buf(sealed.data(), kNonceBytes);
  crypto_aead_xchacha20poly1305_ietf_encrypt(Buffer(sealed) + kNonceBytes, nullptr, Bytes(message),
                                             message.size(), Bytes(name), name.size(), nullptr, Bytes(sealed),
                                             Bytes(secret));
  std::string hex(2 * sealed.size(), '\0');
  // The extra byte is the closing zero that libsodium writes, which falls on the string's own
  // terminator.
  sodium_bin2hex(hex.data(), hex.size() + 1, Bytes(sealed), sealed.size());
  return std::string(kCipherMark) + hex;
}

std::optional<PreferenceValue> Decrypt(const std::string& secret, std::string_view name,
                                       std::string_view text) {
  text.remove_prefix(kCipherMark.size());
  std::string sealed(text.size() / 2, '\0');
  // The length is checked first, because the subtraction for `message` would wrap round on a
  // shorter text. With no end pointer, `sodium_hex2bin` fails on a character that is not a
  // hexadecimal digit and on an odd number of digits.
  if (secret.empty() || sealed.size() < kNonceBytes + kTagBytes ||
      sodium_hex2bin(Buffer(sealed), sealed.size(), text.data(), text.size(), nullptr, nullptr, nullptr) !=
          0) {
    return std::nullopt;
  }
  std::string message(sealed.size() - kNonceBytes - kTagBytes, '\0');
  // A changed byte, another name or another secret fails here, and `message` is then not used.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          Buffer(message), nullptr, nullptr, Bytes(sealed) + kNonceBytes, sealed.size() - kNonceBytes,
          Bytes(name), name.size(), Bytes(sealed), Bytes(secret)) != 0) {
    return std::nullopt;
  }
  return Deserialise(message);
}

}  // namespace

struct EncryptedStore::State {
  std::optional<PreferenceValue> Read(std::string_view name) {
    const auto entry = plain.All().find(name);
    if (entry == plain.All().end()) return std::nullopt;
    const std::string* cipherText = CipherText(entry->second);
    if (!cipherText) return entry->second;
    auto value = Decrypt(secret, name, *cipherText);
    // `reported` limits the log to one warning for each name, however often it is read.
    if (!value && reported.emplace(name).second) Log::Warning("The preference {} cannot be decrypted", name);
    return value;
  }

  template <class T>
  std::optional<T> ReadAs(std::string_view name) {
    std::optional<PreferenceValue> value = Read(name);
    // A value of another type counts as missing; nothing is converted.
    if (T* typed = value ? std::get_if<T>(&*value) : nullptr) return std::move(*typed);
    return std::nullopt;
  }

  void Write(std::string_view name, PreferenceValue value) {
    // With encryption off, or while no secret can be stored, the value is kept plain rather than
    // lost.
    if (!encrypting || !EnsureSecret()) return plain.Set(name, std::move(value));
    // A fresh nonce would make an equal value look like a change.
    const auto entry = plain.All().find(name);
    const std::string* old = entry == plain.All().end() ? nullptr : CipherText(entry->second);
    // A failed decryption gives none, which equals no value, so an unreadable entry is written
    // anew.
    if (old && Decrypt(secret, name, *old) == value) return;
    plain.Set(name, Encrypt(secret, name, value));
  }

  /// Makes the secret on first use. False while it cannot be stored.
  bool EnsureSecret() {
    if (!secret.empty()) return true;
    std::string made(kKeyBytes, '\0');
    randombytes_buf(made.data(), made.size());
    // Stored before it is used: a secret that lived only in memory would leave the values sealed
    // with it unreadable in the next run.
    if (!WriteFileAtomically(secretPath, made, FileAccess::OwnerOnly)) {
      if (!std::exchange(reportedSecret, true)) Log::Warning("Cannot write {}; will try again", secretPath);
      return false;
    }
    secret = std::move(made);
    return true;
  }

  PreferenceStore& plain;
  std::string secretPath;
  std::string secret;
  bool encrypting = false;
  bool reportedSecret = false;
  std::set<std::string> reported;
};

EncryptedStore::EncryptedStore(PreferenceStore& plain, const std::string& dataDir)
    : state_(std::make_unique<State>(State{plain, dataDir + "/preferences.key"})) {
  // libsodium must start before its other functions are used. It returns 1 when it has already
  // started, which is no failure.
  if (sodium_init() < 0) throw std::runtime_error("Cannot start the encryption library");
  const std::optional<std::string> secret = ReadFile(state_->secretPath);
  if (secret && secret->size() == kKeyBytes) {
    state_->secret = *secret;
  } else {
    // A key file of the wrong length is put aside before `EnsureSecret` writes a new one to the
    // same path. Values sealed with an earlier secret do not open with the new one.
    MoveAside(state_->secretPath);
  }
}

EncryptedStore::~EncryptedStore() = default;

void EncryptedStore::SetEncryption(bool enabled) { state_->encrypting = enabled; }

int EncryptedStore::GetInt(std::string_view key, int fallback) const {
  return state_->ReadAs<int>(key).value_or(fallback);
}

std::int64_t EncryptedStore::GetLong(std::string_view key, std::int64_t fallback) const {
  // `SetLong` stores decimal text, while a number kept by `SetInt` is an `int`; both read back
  // here.
  if (const auto small = state_->ReadAs<int>(key)) return *small;
  return ParseNumber<std::int64_t>(GetString(key)).value_or(fallback);
}

float EncryptedStore::GetFloat(std::string_view key, float fallback) const {
  return state_->ReadAs<float>(key).value_or(fallback);
}

double EncryptedStore::GetDouble(std::string_view key, double fallback) const {
  return ParseNumber<double>(GetString(key)).value_or(fallback);
}

bool EncryptedStore::GetBool(std::string_view key, bool fallback) const {
  return GetInt(key, fallback ? 1 : 0) != 0;
}

std::string EncryptedStore::GetString(std::string_view key, std::string_view fallback) const {
  return state_->ReadAs<std::string>(key).value_or(std::string(fallback));
}

// False also for an entry that is there but cannot be decrypted.
bool EncryptedStore::HasKey(std::string_view key) const { return state_->Read(key).has_value(); }

void EncryptedStore::SetInt(std::string_view key, int value) { state_->Write(key, value); }
void EncryptedStore::SetLong(std::string_view key, std::int64_t value) {
  state_->Write(key, std::to_string(value));
}
void EncryptedStore::SetFloat(std::string_view key, float value) { state_->Write(key, value); }
void EncryptedStore::SetDouble(std::string_view key, double value) {
  state_->plain.SetString(key, fmt::format("{}", value));
}
void EncryptedStore::SetBool(std::string_view key, bool value) { state_->plain.SetInt(key, value ? 1 : 0); }
void EncryptedStore::SetString(std::string_view key, std::string_view value) {
  state_->Write(key, std::string(value));
}
void EncryptedStore::DeleteKey(std::string_view key) { state_->plain.DeleteKey(key); }
void EncryptedStore::DeleteAll() { state_->plain.DeleteAll(); }
void EncryptedStore::Save() { state_->plain.Save(); }

std::map<std::string, PreferenceValue> EncryptedStore::AllDecrypted() const {
  std::map<std::string, PreferenceValue> all;
  for (const auto& [name, stored] : state_->plain.All()) {
    const std::string* cipherText = CipherText(stored);
    // What cannot be decrypted is passed on as cipher text, without a warning, so no entry drops
    // out.
    all[name] = cipherText ? Decrypt(state_->secret, name, *cipherText).value_or(stored) : stored;
  }
  return all;
}

}  // namespace dozen::platform
