VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "Form1"
   ClientHeight    =   3600
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   5280
   LinkTopic       =   "Form1"
   ScaleHeight     =   3600
   ScaleWidth      =   5280
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "可选课程"
      Height          =   255
      Left            =   360
      TabIndex        =   0
      Top             =   240
      Width           =   1335
   End
   Begin VB.Label Label2 
      Caption         =   "已选课程"
      Height          =   255
      Left            =   3240
      TabIndex        =   1
      Top             =   240
      Width           =   1335
   End
   Begin VB.ListBox List1 
      Height          =   2580
      Left            =   360
      TabIndex        =   2
      Top             =   600
      Width           =   1695
   End
   Begin VB.ListBox List2 
      Height          =   2580
      Left            =   3240
      TabIndex        =   3
      Top             =   600
      Width           =   1695
   End
   Begin VB.CommandButton Command1 
      Caption         =   "Command1"
      Height          =   495
      Left            =   2280
      TabIndex        =   4
      Top             =   720
      Width           =   735
   End
   Begin VB.CommandButton Command2 
      Caption         =   "Command2"
      Height          =   495
      Left            =   2280
      TabIndex        =   5
      Top             =   1560
      Width           =   735
   End
   Begin VB.CommandButton Command3 
      Caption         =   "Command3"
      Height          =   495
      Left            =   2280
      TabIndex        =   6
      Top             =   2400
      Width           =   735
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    List1.AddItem "数学"
    List1.AddItem "语文"
    List1.AddItem "英语"
    List1.AddItem "物理"
    List1.AddItem "化学"
    List1.AddItem "生物"
End Sub

Private Sub Command1_Click()
    If List1.ListIndex >= 0 Then
        List2.AddItem ?
        List1.RemoveItem ?
    End If
End Sub

Private Sub Command2_Click()
    If List2.ListIndex >= 0 Then
        List1.AddItem List2.Text
        ?
    End If
End Sub

Private Sub Command3_Click()
    Do While ?
        List2.AddItem List1.List(0)
        List1.RemoveItem 0
    Loop
End Sub
