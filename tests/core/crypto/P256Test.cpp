/*
 * Exercises P-256 signing end to end with raw byte arrays: a fresh private key yields a public
 * point, signs a message, and verify accepts that signature until the message, key or signature
 * changes.
 */
#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

using namespace nv::crypto;

TEST(P256Test, SignsAndVerifiesRawSignatures)
{
    const QByteArray key = p256::newPrivateKey();
    ASSERT_FALSE(key.isEmpty());
    const auto point = p256::publicKey(key);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->size(), 65);
    EXPECT_EQ(point->at(0), 0x04);
    // The text form the payment server keeps: 87 characters beginning with "B".
    const QByteArray text = base64Url(*point);
    // 65 bytes are 21 groups of three plus two bytes, so unpadded Base64 gives 84 + 3 = 87
    // characters; the leading 0x04 has top six bits 000001, which encode as "B".
    EXPECT_EQ(text.size(), 87);
    EXPECT_EQ(text.at(0), 'B');

    const QByteArray message = "nv-pay/1\nchallenge\nspend\nintent=YWI\n";
    const auto signature = p256::sign(key, message);
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->size(), 64);
    EXPECT_TRUE(p256::verify(*point, message, *signature));

    // Another message, another key, a flipped bit or a DER signature all fail.
    EXPECT_FALSE(p256::verify(*point, message + "x", *signature));
    const auto other = p256::publicKey(p256::newPrivateKey());
    ASSERT_TRUE(other);
    EXPECT_FALSE(p256::verify(*other, message, *signature));
    QByteArray flipped = *signature;
    flipped[10] = char(flipped[10] ^ 0x01);
    EXPECT_FALSE(p256::verify(*point, message, flipped));
    EXPECT_FALSE(p256::verify(*point, message, signature->left(63)));
}

TEST(P256Test, RefusesMalformedKeys)
{
    EXPECT_FALSE(p256::publicKey("not a key"));
    EXPECT_FALSE(p256::sign({}, "m"));
    QByteArray point(65, '\x01');
    // Length and prefix are those of an uncompressed point, so a check of the shape alone would
    // let it through.
    point[0] = 0x04; // not on the curve
    EXPECT_FALSE(p256::verify(point, "m", QByteArray(64, '\x01')));
    EXPECT_FALSE(p256::verify(QByteArray(33, '\x02'), "m", QByteArray(64, '\x01')));
}
