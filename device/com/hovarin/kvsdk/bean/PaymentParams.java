package com.hovarin.kvsdk.bean;

import kiln.sdk.StandIn;

/** Stands in for the SDK's purchase request, made by its builder. Each step is recorded. */
public final class PaymentParams {
    private final String text;

    private PaymentParams(String text) {
        this.text = text;
    }

    public static Builder newBuilder() {
        StandIn.call(PaymentParams.class.getName(), "newBuilder", void.class);
        return new Builder();
    }

    @Override
    public String toString() {
        return "PaymentParams(" + text + ")";
    }

    /** Collects the request's facts in the order given. */
    public static final class Builder {
        private final StringBuilder text = new StringBuilder();

        private Builder() {}

        public Builder setGoodsId(String goodsId) {
            return add("setGoodsId", goodsId);
        }

        public Builder setExtInfo(String extInfo) {
            return add("setExtInfo", extInfo);
        }

        public Builder setServerId(String serverId) {
            return add("setServerId", serverId);
        }

        public Builder setGameProductId(String gameProductId) {
            return add("setGameProductId", gameProductId);
        }

        public PaymentParams build() {
            StandIn.call(PaymentParams.class.getName(), "build", void.class);
            return new PaymentParams(text.toString());
        }

        private Builder add(String setter, String value) {
            StandIn.call(PaymentParams.class.getName(), setter, void.class, value);
            if (text.length() > 0) text.append(", ");
            text.append(value);
            return this;
        }
    }
}
