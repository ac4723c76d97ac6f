<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>Corvane 公式ウェブサイト</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>デバイスが接続されていることを確認してから [検出] をクリックするか、[閉じる] を選択してプログラムを終了してください。</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>Yadorn の USB-C1 をコンピューターに接続してから、再検出してください。</translation>
    </message>
</context>
</TS>
