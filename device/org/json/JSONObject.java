package org.json;

import java.util.Collection;
import java.util.LinkedHashMap;
import java.util.Map;

/** Stands in for the phone's class of this name: enough to build an object and write it. */
public class JSONObject {
    private final Map<String, Object> members = new LinkedHashMap<>();

    public JSONObject() {}

    /** Null keys are refused, as on a phone. */
    public JSONObject(Map<?, ?> map) {
        for (Map.Entry<?, ?> entry : map.entrySet()) {
            if (entry.getKey() == null) throw new NullPointerException("key == null");
            members.put(entry.getKey().toString(), entry.getValue());
        }
    }

    public JSONObject put(String name, Object value) {
        members.put(name, value);
        return this;
    }

    public Object opt(String name) {
        return members.get(name);
    }

    @Override
    public String toString() {
        StringBuilder text = new StringBuilder("{");
        for (Map.Entry<String, Object> member : members.entrySet()) {
            if (text.length() > 1) text.append(',');
            quote(member.getKey(), text);
            text.append(':');
            write(member.getValue(), text);
        }
        return text.append('}').toString();
    }

    static void write(Object value, StringBuilder text) {
        if (value == null) {
            text.append("null");
        } else if (value instanceof Number || value instanceof Boolean || value instanceof JSONObject) {
            text.append(value);
        } else if (value instanceof Map<?, ?> map) {
            text.append(new JSONObject(map));
        } else if (value instanceof Collection<?> items) {
            text.append('[');
            boolean first = true;
            for (Object item : items) {
                if (!first) text.append(',');
                first = false;
                write(item, text);
            }
            text.append(']');
        } else {
            quote(value.toString(), text);
        }
    }

    static void quote(String raw, StringBuilder text) {
        text.append('"');
        for (int i = 0; i < raw.length(); ++i) {
            char c = raw.charAt(i);
            switch (c) {
                case '"' -> text.append("\\\"");
                case '\\' -> text.append("\\\\");
                case '\n' -> text.append("\\n");
                case '\r' -> text.append("\\r");
                case '\t' -> text.append("\\t");
                default -> {
                    if (c < 0x20) {
                        text.append(String.format("\\u%04x", (int) c));
                    } else {
                        text.append(c);
                    }
                }
            }
        }
        text.append('"');
    }
}
