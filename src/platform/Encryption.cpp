/*
 * Enciphers bytes into Base64 text and back, with OpenSSL doing the work. Encrypt() runs the
 * cipher and then encodes; Decrypt() decodes first and then runs the same cipher routine the other
 * way. Bad input to Decrypt() or FromBase64() gives nullopt, while a cipher failure in Encrypt()
 * throws.
 */
#include "platform/Encryption.h"

#include <algorithm>
#include <array>
#include <memory>

#include <openssl/evp.h>

#include "engine/base/Log.h"

namespace Tovrenix::Encryption {
namespace {

constexpr std::size_t BlockSize = 16;
// The values are passed straight to OpenSSL, which takes 0 for decrypting and 1 for encrypting.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> RunCipher(Direction direction, std::string_view input, std::string_view password) {
    // Saved files rely on this: the password's first bytes are the key, and the key is also the IV.
    std::array<unsigned char, BlockSize> key{};
    // A longer password counts only up to its 16th byte, and a shorter one is filled up with zero
    // bytes. Both directions must do this alike.
    std::copy_n(password.begin(), std::min(password.size(), key.size()), key.begin());

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 32 become
    // 48.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The calls must run in this order, and the first failure stops the chain. The final call
    // writes the last block behind the body; when decrypting, it also checks the padding and fails
    // if that is wrong.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Encrypt(std::string_view bytes, std::string_view password) {
    return ToBase64(RunCipher(Direction::Encrypt, bytes, password).value());
}

std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view password) {
    const auto cipherText = FromBase64(encryptedText);
    auto plain = cipherText ? RunCipher(Direction::Decrypt, *cipherText, password) : std::nullopt;
    if (!plain) Log::Warning("Decode Exception: {}", cipherText ? "the padding is wrong" : "not Base64 text");
    return plain;
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or a started group of them, become 4 characters, plus one for the zero that
    // OpenSSL writes at the end. For 5 bytes that is 8 + 1 = 9, and the resize then drops the
    // zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts from the first "=" to the end, or 0 if there is none.
    const std::size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    if (packed.size() % 4 != 0 || padding > 2) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(Room(bytes), Bytes(packed), static_cast<int>(packed.size()));
    // OpenSSL counts padding as decoded zero bytes, so they are cut off here: "QUI=" decodes to 3
    // bytes, of which 2 remain, "AB". Its answer for bad characters is negative and so is caught
    // by the same test.
    if (size < static_cast<int>(padding)) return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace Tovrenix::Encryption
